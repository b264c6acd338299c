#pragma once
// The wandering boss (model 903): roams and fires from afar, its skill a burst of three shots;
// blocks the first skill hit after each BLOCK_INTERVAL seconds and slides away from it.

#include "battle/model/RoamingBossModel.h"

class CowboyModel : public RoamingBossModel {
public:
    static constexpr float BLOCK_SLIDE_SPEED = 333;
    static constexpr int SKILL_SHOTS = 3;

    bool beHitBySkill(int skillId, int damage, float repelDistance, float dirX, float dirY) override;
    void beHit(int damage, bool critical) override;
    void attackAnimation(float dt) override;
    void skillAttackAnimation(float dt) override;
    void blockAnimation(float dt) override;
    void moveFinished() override;

    float getTimeSinceBlock() const { return timeSinceBlock_; }
    int getShotsFired() const { return static_cast<int>(shotsFired_); }

protected:
    void beforeUpdate(float dt) override { timeSinceBlock_ += dt; }

private:
    float nextShotTime_ = 0;
    float shotsFired_ = 0;
    float blockInterval_ = 10;
    float timeSinceBlock_ = 0;
};
