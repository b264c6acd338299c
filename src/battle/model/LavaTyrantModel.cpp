/*
 * Runs two timers beside the base's actions: one makes the boss leap, the other lets it block a
 * skill. The leap leads into a wind-up, a fast walk and a volley of hits, each stage starting the
 * next through setStatus(). That method is also where a due leap cuts in, so a requested status
 * may not be the one that follows.
 */
#include "battle/model/LavaTyrantModel.h"

void LavaTyrantModel::updateActions(float dt) {
    jumpTimer_ += dt;
    blockTimer_ += dt;
    MonsterModel::updateActions(dt);
}

// A due leap replaces whatever status was asked for, and that request is dropped. The timer is
// cleared first, so the next status change goes through as usual. A dead boss changes status no
// more.
void LavaTyrantModel::setStatus(MonsterStatus status) {
    if (isDead()) return;
    if (jumpTimer_ > jumpInterval_) {
        jumpTimer_ = 0;
        jumpTargetY_ = randomBossY();
        jump(JUMP_X, jumpTargetY_);
        // The base is called directly, as the leap check has already been made.
        MonsterModel::setStatus(MonsterStatus::SPECIAL);
        return;
    }
    MonsterModel::setStatus(status);
}

void LavaTyrantModel::jump(float x, float y) { arc_.start(x_, y_, x, y, JUMP_HEIGHT); }

// Progress passes 1 on the last frame, so the position is set to the arc's exact end after the
// switch to the wind-up.
void LavaTyrantModel::specialAnimation(float dt) {
    animTime_ += dt;
    const float p = animTime_ / JUMP_DURATION;
    x_ = arc_.xAt(p);
    y_ = arc_.yAt(p);
    if (animTime_ <= JUMP_DURATION) return;
    setStatus(MonsterStatus::SKILL);
    x_ = arc_.endX();
    y_ = arc_.endY();
}

// Damage is ignored during the wind-up after a leap.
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

// Scaling the time speeds up the whole walk step for a rush.
void LavaTyrantModel::walk(float dt) { MonsterModel::walk(rushing_ ? dt * RUSH_FACTOR : dt); }

// A rush ends in the volley, an ordinary walk in waiting. The hit index returns to 0 so that the
// volley starts with its first hit time.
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

// A block takes no damage and answers false. A further skill during the block restarts its
// animation and slide, so repeated skills prolong it.
bool LavaTyrantModel::beHitBySkill(int skillId, int damage, float repelDistance, float dirX, float dirY) {
    if (status_ == MonsterStatus::BLOCK) {
        animTime_ = 0;
        beRepel(BLOCK_SLIDE, 1, 0);
        // Written straight to the field, so that neither the slide nor a due leap can leave
        // another status in place.
        status_ = MonsterStatus::BLOCK;
        return false;
    }
    // A new block needs the interval to have passed and stopCount_ at 0; otherwise the skill hits
    // as usual.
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
    // The status is tested again because the slide just before may have changed it.
    if (status_ == MonsterStatus::BLOCK && animTime_ > blockDuration_) {
        // Cleared again here, so the interval to the next block counts from the end of this one.
        blockTimer_ = 0;
        setStatus(MonsterStatus::WALK);
    }
}
