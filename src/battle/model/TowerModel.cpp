/*
 * Runs a tower's cycle of choosing a target, turning and attacking. The order in update matters:
 * updateRotate refreshes aimAngle_ through getAimAngle, and updateAttack then relies on it in
 * isAimed. Subclasses override onShoot or the whole attack step.
 */
#include "battle/model/TowerModel.h"

#include <algorithm>
#include <cmath>

#include "base/util/VecHelper.h"
#include "battle/model/BattleModel.h"
#include "battle/model/MonsterModel.h"
#include "battle/model/MonsterModelMgr.h"
#include "battle/model/TowerListener.h"
#include "battle/model/WeaponStats.h"
#include "engine/base/PortableMath.h"

TowerModel::TowerModel(int weaponId, bool lower, BattleModel& battle)
    : x_(lower ? DOWN_POS_X : UP_POS_X),
      y_(lower ? DOWN_POS_Y : UP_POS_Y),
      weaponId_(weaponId),
      battle_(battle),
      battleIndex_(battle.getBattleIndex()) {}

// Kept apart from the constructor, where a virtual call would not reach a subclass's override.
void TowerModel::initVariables() {
    const WeaponStats stats = WeaponStats::load(battleIndex_, weaponId_);
    modelId_ = stats.modelId;
    power_ = stats.power;
    attackInterval_ = stats.interval;
    special1_ = stats.special1;
    special2_ = stats.special2;
    barrelLength_ = stats.barrelLength;
}

void TowerModel::update(float dt) {
    chooseTarget();
    updateRotate(dt);
    updateAttack(dt);
}

void TowerModel::chooseTarget() {
    MonsterModelMgr* monsters = battle_.getMonsterModelMgr();
    if (!monsters) return;
    // A target is kept as long as it can be found; its range is not checked again here.
    if (targetId_ != -1 && monsters->findMonsterById(targetId_)) return;
    targetId_ = monsters->chooseTarget(x_, y_, static_cast<float>(range_), targetMode_);
    // Waiting time is capped so the animation can still lead the shot: with an interval of 2.0 and
    // a lead of 0.5, a timer at 1.9 falls back to 1.5.
    attackTimer_ = std::min(attackTimer_, attackInterval_ - attackLead_);
    attacking_ = false;
}

float TowerModel::getAimAngle() {
    MonsterModelMgr* monsters = battle_.getMonsterModelMgr();
    const MonsterModel* target = monsters && targetId_ != -1 ? monsters->findMonsterById(targetId_) : nullptr;
    if (!target) return angle_;
    engine::Vec2 point = target->getPosition();
    if (aimPoint_ == AIM_HEAD) point = point + target->getHeadOffset();
    if (aimPoint_ == AIM_CENTER) point = point + target->getCenterOffset();
    // The angle is taken from the offset pivot. The barrel's length lies along the same line and
    // does not change it.
    const float dx = point.x - x_ - muzzleOffset_.x;
    const float dy = point.y - y_ - muzzleOffset_.y;
    const float angle = VecHelper::radianToAngle(-engine::portable::atan2(dy, dx));
    aimAngle_ = angle;
    const float d = angle - angle_;
    const float size = std::fabs(turnSpeed_);
    if (std::fabs(d) > 180) {
        turnSpeed_ = d > 0 ? -size : size;
    } else {
        turnSpeed_ = d > 0 ? size : -size;
    }
    return angle;
}

void TowerModel::updateRotate(float dt) {
    const float target = getAimAngle();
    if (std::fabs(target - angle_) < 0.001f) return;
    const float next = angle_ + turnSpeed_ * dt;
    const bool passes = turnSpeed_ > 0 ? target < next : target > next;
    // Stops on the target instead of swinging past it: from 10 toward 30 at 360 per second, a step
    // of 0.05 seconds gives 28, and the next lands on 30.
    angle_ = passes ? target : next;
}

bool TowerModel::isAimed() const { return std::fabs(aimAngle_ - angle_) < 0.05f; }

engine::Vec2 TowerModel::getAtkPos() const {
    // Undoes the minus of getAimAngle, so -90 puts the muzzle straight above the pivot.
    const float theta = VecHelper::angleToRadian(-angle_);
    return {x_ + barrelLength_ * engine::portable::cos(theta) + muzzleOffset_.x,
            y_ + barrelLength_ * engine::portable::sin(theta) + muzzleOffset_.y};
}

void TowerModel::updateAttack(float dt) {
    attackTimer_ += dt;
    if (!attacking_ && attackInterval_ - attackTimer_ < attackLead_) {
        if (targetId_ == -1) return;
        onAttack();
    }
    // A shot that is due waits for the barrel while the timer runs on.
    if (attackTimer_ > attackInterval_ && targetId_ != -1 && isAimed()) onShoot();
}

void TowerModel::onAttack() {
    attacking_ = true;
    if (listener_) listener_->onAttackAnimation();
}

void TowerModel::onShoot() {
    attacking_ = false;
    attackTimer_ = 0;
    if (listener_) listener_->onShoot();
}
