#pragma once
// The championship duel (stage mode 10): monsters keep coming, their hit points growing every
// second and faster after the level-up time, until a wall falls. The battle decides who won from
// the time held; this mission turns the result into a cup change and the stage's rewards.

#include "battle/model/MissionBase.h"

class BattleInfoConfigItem;
class MissionInfoConfigItem;

class MissionPk : public MissionBase {
public:
    MissionPk() = default;

    void init(int stageId, int missionId, int battleIndex) override;
    void initNormalZombie() override;
    void initCustomZombie() override;
    void initFormZombie() override;
    void initParams() override;
    void updateMonster(float dt) override;
    void updateCustom(float dt) override;
    bool isFinished() override { return false; }
    float getHpRate() override;
    void processResult(bool win) override;
    ItemAmounts getPreviewRewardItems() override;
    bool isLoaded() const override { return info_ && mission_; }

    int getCupOffset() const { return cupOffset_; }
    const BattleInfoConfigItem* getBattleInfo() const { return info_; }
    int getLevelUpTime() const { return levelUpTime_; }

private:
    const BattleInfoConfigItem* info_ = nullptr;
    const MissionInfoConfigItem* mission_ = nullptr;
    int levelUpTime_ = 0;
    float growthBefore_ = 0;
    float growthAfter_ = 0;
    int cupOffset_ = 0;
};
