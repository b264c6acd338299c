#pragma once
// One combat mode (survival, boss rush): next start level, best score, runs left and bought today.

#include "document/BaseSaver.h"

class CombatItemSaver : public BaseSaver {
public:
    static const char* const KEY_STAGE_ID;
    static const char* const KEY_SCORE;
    static const char* const KEY_NUM;
    static const char* const KEY_BUY_NUM_TIMES;

    explicit CombatItemSaver(int combatId);

    // Receives its own member object.
    void parse(const engine::JsonNode& member) override;
    void dump(engine::JsonNode& parent) const override;

    virtual int getStageId() const { return stageId_; }
    virtual void setStageId(int v) { stageId_ = v; }
    virtual int getScore() const { return score_; }
    virtual void setScore(int v) { score_ = v; }
    virtual int getNum() const { return num_; }
    virtual void setNum(int v) { num_ = v; }
    virtual int getBuyNumTimes() const { return buyNumTimes_; }
    virtual void setBuyNumTimes(int v) { buyNumTimes_ = v; }

private:
    int stageId_ = 1;
    int score_ = 0;
    int num_ = -1;
    int buyNumTimes_ = 0;
};
