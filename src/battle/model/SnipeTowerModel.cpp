/*
 * Replaces the base tower's attack step with a lock that leads to a direct hit. updateAttack
 * starts the lock through onShoot, and updateLockTarget ends it with a hit or a lost target.
 */
#include "battle/model/SnipeTowerModel.h"

#include "battle/model/BattleModel.h"
#include "battle/model/MonsterModel.h"
#include "battle/model/MonsterModelMgr.h"
#include "battle/model/TowerListener.h"

SnipeTowerModel::SnipeTowerModel(int weaponId, bool lower, BattleModel& battle) : TowerModel(weaponId, lower, battle) {
    targetMode_ = MonsterModelMgr::MOST_HP;
    aimPoint_ = AIM_HEAD;
    muzzleOffset_ = {0, 32};
}

void SnipeTowerModel::updateAttack(float dt) {
    attackTimer_ += dt;
    if (locking_) {
        updateLockTarget(dt);
    } else if (!attacking_ && lockTime_ > attackInterval_ - attackTimer_ && targetId_ != -1) {
        onShoot();
    }
}

void SnipeTowerModel::onShoot() {
    if (listener_) listener_->onLockTarget();
    locking_ = true;
    lockTimer_ = 0;
}

void SnipeTowerModel::updateLockTarget(float dt) {
    lockTimer_ += dt;
    MonsterModelMgr* monsters = battle_.getMonsterModelMgr();
    if (monsters && monsters->isTargetValid(targetId_, x_, y_, static_cast<float>(range_))) {
        if (lockTimer_ > lockTime_) {
            monsters->findMonsterById(targetId_)->beHit(power_, false);
            locking_ = false;
            targetId_ = -1;
            // The interval restarts at the hit and not at the lock; a lost target leaves
            // attackTimer_ alone.
            attackTimer_ = 0;
            if (listener_) listener_->onShoot();
        }
        return;
    }
    locking_ = false;
    targetId_ = -1;
    lockTimer_ = 0;
    if (listener_) listener_->onLostTarget();
}
