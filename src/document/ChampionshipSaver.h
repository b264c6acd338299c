#pragma once
// Championship energy with its recovery and daily purchases, battle level, cups and their season,
// and the duel cup change that the server has not accepted yet.

#include <cstdint>

#include "document/BaseSaver.h"

class ChampionshipSaver : public BaseSaver {
public:
    static const char* const NAME;
    static const char* const KEY_ENERGY_TIME;
    static const char* const KEY_ENERGY_NUM;
    static const char* const KEY_ENERGY_BUY_TIMES;
    static const char* const KEY_ENERGY_BUY_UPDATE;
    static const char* const KEY_STAGE_ID;
    static const char* const KEY_CUP;
    static const char* const KEY_SEASON_ID;
    static const char* const KEY_PENDING_CUP_CHANGE;

    ChampionshipSaver();

    void parse(const engine::JsonNode& node) override;
    void dump(engine::JsonNode& parent) const override;

    virtual int64_t getEnergyTime() const { return energyTime_; }
    virtual void setEnergyTime(int64_t v) { energyTime_ = v; }
    virtual int getEnergyNum() const { return energyNum_; }
    virtual void setEnergyNum(int v) { energyNum_ = v; }
    virtual int getEnergyBuyTimes() const { return energyBuyTimes_; }
    virtual void setEnergyBuyTimes(int v) { energyBuyTimes_ = v; }
    virtual int64_t getEnergyBuyUpdate() const { return energyBuyUpdate_; }
    virtual void setEnergyBuyUpdate(int64_t v) { energyBuyUpdate_ = v; }
    virtual int getStageId() const { return stageId_; }
    virtual void setStageId(int v) { stageId_ = v; }
    virtual int getSeasonId() const { return seasonId_; }
    virtual void setSeasonId(int v) { seasonId_ = v; }
    virtual int getCup() const { return cup_; }
    virtual void setCup(int v) { cup_ = v; }
    // Cups won (or lost, negative) in duels and not yet accepted by the server; 0 when none.
    int getPendingCupChange() const { return pendingCupChange_; }
    void setPendingCupChange(int v) { pendingCupChange_ = v; }

private:
    int64_t energyTime_ = 0;
    int energyNum_ = -1;
    int energyBuyTimes_ = 0;
    int64_t energyBuyUpdate_ = 0;
    int stageId_ = 1;
    int cup_ = 0;
    int seasonId_ = 0;
    int pendingCupChange_ = 0;
};
