/*
 * Keeps a roaming boss supplied with a next action and a next target point before each base
 * update, and replaces the base walk with a timed straight line. Both choices draw from the
 * battle's own streams.
 */
#include "battle/model/RoamingBossModel.h"

#include "battle/model/RandomManager.h"
#include "engine/base/PortableMath.h"

void RoamingBossModel::update(float dt) {
    checkNextAction();
    checkNextMove();
    beforeUpdate(dt);
    MonsterModel::update(dt);
}

void RoamingBossModel::checkNextAction() {
    if (nextAction_ != NO_ACTION) return;
    const int r = RandomManager::getBossActionNextInt(10, battleId_);
    // r runs from 0 to 9, so 0 and 1 make the skill a 2 in 10 choice.
    nextAction_ = r <= 1 ? ACTION_SKILL : ACTION_ATTACK;
}

void RoamingBossModel::checkNextMove() {
    if (moving_) return;
    // x falls between 400 and 1199.
    moveTargetX_ = 400 + static_cast<float>(RandomManager::getBossLocationNextInt(800, battleId_));
    moveTargetY_ = randomBossY();
    const float dx = moveTargetX_ - x_;
    const float dy = moveTargetY_ - y_;
    const float distance = engine::portable::hypot(dx, dy);
    dir_ = distance > 0 ? engine::Vec2(dx / distance, dy / distance) : engine::Vec2(0, 0);
    // A boss that cannot move ends each move at once.
    moveTimeLeft_ = moveSpeed_ > 0 ? distance / static_cast<float>(moveSpeed_) : 0.0f;
    moving_ = true;
}

void RoamingBossModel::walk(float dt) {
    const float step = dt * static_cast<float>(moveSpeed_);
    x_ += step * dir_.x;
    y_ += step * dir_.y;
    moveTimeLeft_ -= dt;
    // The move ends by time, not by position: 300 units at speed 100 take 3 s.
    if (moveTimeLeft_ < 0) moveFinished();
}

void RoamingBossModel::repel(float dt) {
    MonsterModel::repel(dt);
    // The knockback has shifted the boss, so its old direction and time no longer lead to the
    // target; the next update picks a new point.
    if (status_ != MonsterStatus::REPEL) moving_ = false;
}
