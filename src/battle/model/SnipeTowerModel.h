#pragma once
// The sniper tower (weapon 21): aims at the head of the monster with the most hit points, locks
// on for LOCK_TIME seconds and then hits it directly with its bare power. A target that dies or
// leaves its range during the lock is lost.

#include "battle/model/TowerModel.h"

class SnipeTowerModel : public TowerModel {
public:
    static constexpr float LOCK_TIME = 2.0f;

    SnipeTowerModel(int weaponId, bool lower, BattleModel& battle);

    void updateAttack(float dt) override;
    int getTargetId() const override { return targetId_; }
    // Starts the lock.
    void onShoot() override;
    void updateLockTarget(float dt);
    bool isLocking() const { return locking_; }
    float getLockTimer() const { return lockTimer_; }

private:
    float lockTime_ = LOCK_TIME;
    float lockTimer_ = 0;
    bool locking_ = false;
};
