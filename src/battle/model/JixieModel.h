#pragma once
// The burst boss (model 905): roams like the Cowboy; its attack is nine shots of a fifth of its
// power, its skill a two-second charge that any skill hit breaks, then one rocket of five times
// its power.

#include "battle/model/RoamingBossModel.h"

class JixieModel : public RoamingBossModel {
public:
    static constexpr int BURST_SHOTS = 9;
    static constexpr float BURST_SPACING = 0.1666f;
    static constexpr int ROCKET_TYPE = 6;

    bool beHitBySkill(int skillId, int damage, float repelDistance, float dirX, float dirY) override;
    void attackAnimation(float dt) override;
    void skillAnimation(float dt) override;
    void skillAttackAnimation(float dt) override;
    void moveFinished() override;
    int getBurstShots() const { return static_cast<int>(burstShots_); }

private:
    float skillHitTime_ = 0.03f;
    float burstShots_ = 0;
    float skillChargeTime_ = 2.0f;
};
