/*
 * Lets the boss act at the end of a move and ignore hits while it blocks. moveFinished starts the
 * planned attack or skill once the interval has passed, and both animations lead back to walking.
 * beHitBySkill opens a block and stores the direction that blockAnimation then slides along.
 */
#include "battle/model/CowboyModel.h"

#include <algorithm>

#include "battle/model/BattleConstants.h"
#include "battle/model/RandomManager.h"

void CowboyModel::moveFinished() {
    if (attackInterval_ < timeSinceAttack_) {
        if (nextAction_ == ACTION_ATTACK) {
            setStatus(MonsterStatus::ATTACK);
        } else if (nextAction_ == ACTION_SKILL) {
            setStatus(MonsterStatus::SKILL);
            nextShotTime_ = 0.03f;
            shotsFired_ = 0;
        }
        nextAction_ = NO_ACTION;
        timeSinceAttack_ = 0;
    }
    moving_ = false;
}

void CowboyModel::attackAnimation(float dt) {
    if (advanceStrike(dt, hitTime_)) setStatus(MonsterStatus::WALK);
}

void CowboyModel::skillAttackAnimation(float dt) {
    animTime_ += dt;
    if (animTime_ > nextShotTime_ && shotsFired_ < SKILL_SHOTS) {
        // A draw of 0 gives -20 and one of 19 gives -1. Shots fall due after 0.03, 0.18 and 0.33
        // s, at most one per step.
        hitDefender(static_cast<float>(RandomManager::getGameNextInt(20) - 20), 0, 1);
        shotsFired_ += 1;
        nextShotTime_ += 0.15f;
    }
    if (animTime_ > animDuration_) setStatus(MonsterStatus::WALK);
}

bool CowboyModel::beHitBySkill(int skillId, int damage, float repelDistance, float dirX, float dirY) {
    // The hit that opens the block returns before the base method and so is not passed on.
    if (timeSinceBlock_ > blockInterval_) {
        setStatus(MonsterStatus::BLOCK);
        dir_ = engine::Vec2(dirX, dirY);
        timeSinceBlock_ = 0;
        return false;
    }
    return MonsterModel::beHitBySkill(skillId, damage, repelDistance, dirX, dirY);
}

void CowboyModel::beHit(int damage, bool critical) {
    // This also stops debuff ticks, which arrive through beHit too.
    if (status_ == MonsterStatus::BLOCK) return;
    MonsterModel::beHit(damage, critical);
}

void CowboyModel::blockAnimation(float dt) {
    MonsterModel::blockAnimation(dt);
    x_ = std::min(x_ + dt * BLOCK_SLIDE_SPEED * dir_.x, BattleConstants::BATTLE_WIDTH);
    y_ = std::min(y_ + dt * BLOCK_SLIDE_SPEED * dir_.y, BattleConstants::BATTLE_Y_MAX);
    if (status_ != MonsterStatus::BLOCK) moving_ = false;
}
