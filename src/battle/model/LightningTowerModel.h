#pragma once
// The chain lightning tower (weapon 24): does not turn; picks the nearest monsters one second
// before its shot and again at the shot, and splits its bare power over target count strikes,
// each paralysing a survivor. Fewer monsters are struck several times.

#include <vector>

#include "battle/model/TowerModel.h"

class LightningTowerModel : public TowerModel {
public:
    static constexpr float LEAD = 1.0f;

    LightningTowerModel(int weaponId, bool lower, BattleModel& battle);

    void initVariables() override;
    void update(float dt) override;
    void updateAttack(float dt) override;
    void chooseTarget() override;
    void onShoot() override;
    std::vector<int> getTargetIds() const { return targetIds_; }
    int getTargetCount() const { return targetCount_; }
    float getParalysisTime() const { return paralysisTime_; }

private:
    std::vector<int> targetIds_;
    int targetCount_ = 1;
    float paralysisTime_ = 0;
};
