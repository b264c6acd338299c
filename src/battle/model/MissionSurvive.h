#pragma once
// Survival (stage mode 1): hold the wall for the level's time against normal monsters, formations
// every ten seconds and scripted spawns, while the monsters' hit points grow every second. The
// score counts the level's base, the time held and the kills; coins follow from it.

#include "battle/model/MissionBase.h"

class CombatSurviveConfigItem;
class MissionInfoConfigItem;

class MissionSurvive : public MissionBase {
public:
    void init(int stageId, int missionId, int battleIndex) override;
    void initNormalZombie() override;
    void initCustomZombie() override;
    void initFormZombie() override;
    void initParams() override;
    void update(float dt) override;
    void updateMonster(float dt) override;
    void updateCustom(float dt) override;
    float getHpRate() override;
    void processResult(bool win) override;
    ItemAmounts getPreviewRewardItems() override;
    bool isLoaded() const override { return survive_ && mission_; }

    int getScore() const { return score_; }
    // The final score of a battle that lasted that long with those kills.
    int finalScore(int currentTime, int kills) const;

private:
    const CombatSurviveConfigItem* survive_ = nullptr;
    const MissionInfoConfigItem* mission_ = nullptr;
    int score_ = 0;
};
