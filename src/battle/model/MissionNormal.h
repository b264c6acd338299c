#pragma once
// The campaign stage's mission: normal monsters at the stage's interval until the last
// formation, formations at the listed times, scripted spawns (bosses among them) at their
// times, the boss warning three seconds ahead, and the result's rewards and progress.

#include <limits>
#include <vector>

#include "battle/model/MissionBase.h"

class MissionInfoConfigItem;
class StageInfoConfigItem;

class MissionNormal : public MissionBase {
public:
    void init(int stageId, int missionId, int battleIndex) override;
    void initNormalZombie() override;
    void initCustomZombie() override;
    void initFormZombie() override;
    void initParams() override;
    void updateMonster(float dt) override;
    void updateCustom(float dt) override;
    void processResult(bool win) override;
    bool isFinished() override;
    ItemAmounts getPreviewRewardItems() override;
    bool isLoaded() const override { return stage_ && mission_; }

    void processBranchMissionResult();

    int getDifficulty() const { return difficulty_; }
    const StageInfoConfigItem* getStage() const { return stage_; }
    const MissionInfoConfigItem* getMission() const { return mission_; }
    const std::vector<int>& getFormationTimes() const { return formationTimes_; }
    bool isVideoBonus() const { return videoBonus_; }

private:
    int difficulty_ = 0;
    const StageInfoConfigItem* stage_ = nullptr;
    const MissionInfoConfigItem* mission_ = nullptr;
    std::vector<int> formationTimes_;
    std::size_t nextFormation_ = 0;
    bool videoBonus_ = false;
};
