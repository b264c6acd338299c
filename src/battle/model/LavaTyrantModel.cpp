#include "battle/model/LavaTyrantModel.h"

#include <cmath>

void LavaTyrantModel::updateActions(float dt) {
    jumpTimer_ += dt;
    blockTimer_ += dt;
    MonsterModel::updateActions(dt);
}

void LavaTyrantModel::setStatus(MonsterStatus status) {
    if (isDead()) return;
    if (jumpTimer_ > jumpInterval_) {
        jumpTimer_ = 0;
        jumpTargetY_ = randomBossY();
        jump(JUMP_X, jumpTargetY_);
        MonsterModel::setStatus(MonsterStatus::SPECIAL);
        return;
    }
    MonsterModel::setStatus(status);
}

void LavaTyrantModel::jump(float x, float y) {
    jumpStartX_ = x_;
    jumpStartY_ = y_;
    jumpDx_ = x - x_;
    jumpDy_ = y - y_;
    jumpHeight_ = JUMP_HEIGHT;
}

void LavaTyrantModel::specialAnimation(float dt) {
    animTime_ += dt;
    const float p = animTime_ / JUMP_DURATION;
    const float f = p - std::floor(p);
    x_ = jumpStartX_ + jumpDx_ * p;
    y_ = jumpStartY_ + jumpDy_ * p + 4 * jumpHeight_ * f * (1 - f);
    if (animTime_ <= JUMP_DURATION) return;
    setStatus(MonsterStatus::SKILL);
    x_ = jumpStartX_ + jumpDx_;
    y_ = jumpStartY_ + jumpDy_;
}

void LavaTyrantModel::beHit(int damage, bool critical) {
    if (status_ == MonsterStatus::SKILL) return;
    MonsterModel::beHit(damage, critical);
}

void LavaTyrantModel::skillAnimation(float dt) {
    animTime_ += dt;
    if (animTime_ > rushWindUp_) {
        setStatus(MonsterStatus::WALK);
        rushing_ = true;
    }
}

void LavaTyrantModel::walk(float dt) { MonsterModel::walk(rushing_ ? dt * RUSH_FACTOR : dt); }

void LavaTyrantModel::walkFinished() {
    const bool rushed = rushing_;
    setStatus(rushed ? MonsterStatus::SKILL_ATTACK : MonsterStatus::WAIT);
    if (rushed) skillHitIndex_ = 0;
    rushing_ = false;
}

void LavaTyrantModel::skillAttackAnimation(float dt) {
    animTime_ += dt * atkSpdMgr_->getRate();
    if (animTime_ >= animDuration_) {
        setStatus(MonsterStatus::WAIT);
    } else if (skillHitIndex_ <= 4 && animTime_ > skillHitTimes_[skillHitIndex_]) {
        ++skillHitIndex_;
        hitDefender(0, 0, 1);
    }
}

void LavaTyrantModel::attackFinished() { setStatus(MonsterStatus::ATTACK2); }

bool LavaTyrantModel::beHitBySkill(int skillId, int damage, float repelDistance, float dirX, float dirY) {
    if (status_ == MonsterStatus::BLOCK) {
        animTime_ = 0;
        beRepel(BLOCK_SLIDE, 1, 0);
        status_ = MonsterStatus::BLOCK;
        return false;
    }
    if (blockTimer_ > blockInterval_ && stopCount_ == 0) {
        setStatus(MonsterStatus::BLOCK);
        beRepel(BLOCK_SLIDE, 1, 0);
        status_ = MonsterStatus::BLOCK;
        slidePending_ = false;
        blockTimer_ = 0;
        return false;
    }
    return MonsterModel::beHitBySkill(skillId, damage, repelDistance, dirX, dirY);
}

void LavaTyrantModel::blockAnimation(float dt) {
    animTime_ += dt;
    if (!slidePending_) repel(dt);
    if (status_ == MonsterStatus::BLOCK && animTime_ > blockDuration_) {
        blockTimer_ = 0;
        setStatus(MonsterStatus::WALK);
    }
}
