/*
 * Runs the tower's cycle of waiting, winding up and striking on one timer. The update first picks
 * targets and starts the attack a fixed lead before the interval ends, then fires once the
 * interval has passed. The shot picks its targets afresh, shares the power among a fixed number of
 * strikes and clears the state for the next cycle.
 */
#include "battle/model/LightningTowerModel.h"

#include "battle/model/BattleModel.h"
#include "battle/model/DebuffContainerModel.h"
#include "battle/model/MonsterModel.h"
#include "battle/model/MonsterModelMgr.h"
#include "battle/model/TowerListener.h"
#include "engine/base/Log.h"

namespace {
constexpr int kPalsyDebuff = 1;
}

LightningTowerModel::LightningTowerModel(int weaponId, bool lower, BattleModel& battle)
    : TowerModel(weaponId, lower, battle) {
    targetMode_ = MonsterModelMgr::NEAREST;
    aimPoint_ = AIM_HEAD;
    muzzleOffset_ = {0, 50};
    attackLead_ = LEAD;
}

void LightningTowerModel::initVariables() {
    TowerModel::initVariables();
    targetCount_ = special2_;
    // Keeps the divisor of the strike power in onShoot() at 1 or more.
    if (targetCount_ < 1) {
        QV_LOGW("LightningTowerModel: weapon %d has %d strikes per shot; it strikes once", weaponId_, targetCount_);
        targetCount_ = 1;
    }
    paralysisTime_ = static_cast<float>(special1_) / 1000.0f;
}

void LightningTowerModel::update(float dt) { updateAttack(dt); }

void LightningTowerModel::chooseTarget() {
    MonsterModelMgr* monsters = battle_.getMonsterModelMgr();
    targetIds_ = monsters ? monsters->chooseTargets(x_, y_, static_cast<float>(range_), targetCount_, targetMode_)
                          : std::vector<int>{};
}

void LightningTowerModel::updateAttack(float dt) {
    attackTimer_ += dt;
    if (!attacking_ && attackInterval_ - attackTimer_ < attackLead_) {
        chooseTarget();
        if (targetIds_.empty()) return;
        // While nothing is in range the timer runs on. Setting it back gives a late target the
        // full wind-up: with an interval of 3 s, a monster found at 7 s puts the timer at 2 s, and
        // the shot follows a second later.
        attackTimer_ = attackInterval_ - attackLead_;
        onAttack();
    }
    if (attackTimer_ > attackInterval_ && !targetIds_.empty()) onShoot();
}

void LightningTowerModel::onShoot() {
    chooseTarget();
    MonsterModelMgr* monsters = battle_.getMonsterModelMgr();
    if (!targetIds_.empty() && monsters) {
        // Integer division drops the remainder: 100 power over 3 strikes gives 33 each.
        const int strikePower = power_ / targetCount_;
        const std::size_t count = targetIds_.size();
        for (int k = 0; k < targetCount_; ++k) {
            // Strikes go round the list: 5 strikes on 2 monsters hit the first three times and the
            // second twice.
            const int id = targetIds_[static_cast<std::size_t>(k) % count];
            // Checked before each strike, because an earlier one may have killed this monster; the
            // lookup below is used without a null check.
            if (!monsters->isTargetValid(id, x_, y_, static_cast<float>(range_))) continue;
            MonsterModel* monster = monsters->findMonsterById(id);
            monster->beHit(strikePower, false);
            if (!monster->isDead()) {
                monster->getDebuffContainer()->addDebuff(kPalsyDebuff, paralysisTime_, id, 0, 0);
            }
        }
        if (listener_) listener_->onShoot();
    }
    // The cycle starts over even when the second choice found nobody to strike.
    targetIds_.clear();
    attacking_ = false;
    attackTimer_ = 0;
}
