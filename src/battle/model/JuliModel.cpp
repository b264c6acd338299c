/*
 * Drives the boss through its phases, one handler per frame, with animTime_ as the clock for
 * gathering, spinning, stun and leap. The usual path is run, braking rush, then standing and
 * attacking in turn. Falling below half hit points sends it through a leap into gather, spin and
 * stun. Both kinds of leap share one arc, and gatherAfterLanding_ tells the landing which way to
 * go on.
 */
#include "battle/model/JuliModel.h"

#include <algorithm>

#include "battle/model/BattleEffects.h"
#include "battle/model/MonsterSpriteData.h"

// The base goes first because the rush is worked out from the moveSpeed_ it leaves. The boss
// brakes from full speed to 0 within the attack's hit time, covering speed * h / 2: at speed 100
// and h = 0.5 the acceleration is -200 and the distance 25. An h of 0 gives no rush distance and
// avoids the division.
void JuliModel::init(int monId, int seqId, float x, float y, float hpRate, float atkRate) {
    MonsterModel::init(monId, seqId, x, y, hpRate, atkRate);
    skillMoveSpeed_ = moveSpeed_;
    const float h = getAnimDuration(MonsterStatus::ATTACK_HIT);
    attackHitTime_ = h;
    const float runSpeed = static_cast<float>(skillMoveSpeed_);
    rushAcceleration_ = h > 0 ? -runSpeed / h : 0.0f;
    rushDistance_ = runSpeed * h + 0.5f * rushAcceleration_ * h * h;
}

void JuliModel::updateActions(float dt) {
    switch (phase_) {
        case RUN:
            updateRun(dt);
            break;
        case STAND:
            updateStand();
            break;
        case GATHER:
            updateGather(dt);
            break;
        case ROTATE:
            updateRotate(dt);
            break;
        case STUN:
            updateStun(dt);
            break;
        case RUSH_ATTACK:
            updateRushAttack(dt);
            break;
        case ATTACK:
            attackAnimation(dt);
            break;
        case JUMP:
            updateJump(dt);
            break;
        default:
            break;
    }
}

// Shared by the run, the rush and the spin; the phase picks the kind of movement. It stops once x_
// is at the attack edge or beyond it.
void JuliModel::updateRun(float dt) {
    const float edge = wallEdge() + static_cast<float>(range_);
    const float moveRate = moveSpdMgr_->getRate();
    if (x_ > edge) {
        if (phase_ == RUSH_ATTACK) {
            // The move rate scales the time, not the speed, so a slowed boss brakes over the same
            // distance, only for longer. At speed 100, acceleration -200 and t = 0.1 it moves 9
            // and leaves with speed 80.
            const float t = dt * moveRate;
            const float dv = t * rushAcceleration_;
            x_ -= rushSpeed_ * t + 0.5f * dv * t;
            rushSpeed_ = std::max(rushSpeed_ + dv, 0.0f);
        } else {
            x_ -= static_cast<float>(skillMoveSpeed_) * dt * moveRate;
        }
    }
    // The rush begins one braking distance before the edge, so that it comes to rest about there.
    // The phase test keeps a spin, which also comes through here, from turning into a rush.
    if (phase_ == RUN && x_ < edge + rushDistance_) {
        phase_ = RUSH_ATTACK;
        setStatus(MonsterStatus::ATTACK);
        timeSinceAttack_ = 0;
        rushSpeed_ = static_cast<float>(skillMoveSpeed_);
    }
}

void JuliModel::updateStand() {
    if (timeSinceAttack_ > attackInterval_) {
        phase_ = ATTACK;
        setStatus(MonsterStatus::ATTACK);
        timeSinceAttack_ = 0;
    }
}

void JuliModel::updateGather(float dt) {
    animTime_ += dt;
    if (animTime_ > GATHER_TIME) {
        setStatus(MonsterStatus::SKILL_ATTACK);
        rotationHits_ = 0;
        phase_ = ROTATE;
    }
}

void JuliModel::updateRotate(float dt) {
    animTime_ += dt;
    // Doubled time makes the spin advance at twice the running speed.
    updateRun(2 * dt);
    // Each turn hits at most once, and a turn out of reach adds nothing to rotationHits_. The boss
    // therefore spins on until five turns have really hit.
    if (!hitDone_ && animTime_ > ROTATE_HIT_TIME && isCanAttack()) {
        hitDefender(0, 0, 1);
        BattleEffects::shake(battleId_, 5);
        hitDone_ = true;
        ++rotationHits_;
        BattleEffects::freeze(battleId_, 150);
    }
    if (animTime_ <= animDuration_) return;
    if (rotationHits_ >= ROTATION_HITS) {
        setStatus(MonsterStatus::BLOCK);
        phase_ = STUN;
        return;
    }
    // The next turn; a spin without a duration would never end a turn, so it restarts at 0.
    hitDone_ = false;
    // The time past the turn's end carries over: 0.52 s into a turn of 0.5 s starts the next one
    // at 0.02.
    animTime_ = animDuration_ > 0 ? animTime_ - animDuration_ : 0.0f;
}

void JuliModel::updateStun(float dt) {
    animTime_ += dt;
    if (animTime_ > STUN_TIME) phase_ = STAND;
}

// The move must come first: attackAnimation() may switch the phase to STAND, and updateRun() would
// then move at full speed instead of braking.
void JuliModel::updateRushAttack(float dt) {
    updateRun(dt);
    attackAnimation(dt);
}

// Serves both the standing attack and the rush; either one ends in STAND, where the attack
// interval decides on the next strike.
void JuliModel::attackAnimation(float dt) {
    if (!advanceStrike(dt * atkSpdMgr_->getRate(), hitTime_)) return;
    phase_ = STAND;
    setStatus(MonsterStatus::WAIT);
}

void JuliModel::jump(float x, float y) {
    phase_ = JUMP;
    setStatus(MonsterStatus::BEHIT);
    arc_.start(x_, y_, x, y, JUMP_HEIGHT);
}

// The last frame usually overshoots a progress of 1, so the end point is written over the computed
// position.
void JuliModel::updateJump(float dt) {
    animTime_ += dt;
    const float p = animTime_ / JUMP_DURATION;
    x_ = arc_.xAt(p);
    y_ = arc_.yAt(p);
    if (animTime_ <= JUMP_DURATION) return;
    if (gatherAfterLanding_) {
        phase_ = GATHER;
        setStatus(MonsterStatus::SKILL);
    } else {
        phase_ = RUN;
        setStatus(MonsterStatus::WALK);
    }
    x_ = arc_.endX();
    y_ = arc_.endY();
}

void JuliModel::beHit(int damage, bool critical) {
    // Ignored hits cost no hit points, so the fall below half cannot happen during a spin or a
    // leap.
    if (untouchable()) return;
    MonsterModel::beHit(damage, critical);
    if (isDead()) return;
    const int half = fullHp_ / 2;
    // The base's drop reaction: the hit that takes it from at least half to below half.
    const bool dropped =
        spriteData_ && spriteData_->hasDrop && hp_ < half && half <= static_cast<long long>(hp_) + damage;
    // With 1000 full hit points, a hit of 100 from 550 leaves 450 and triggers the leap; the next
    // hit starts from below 500 and does not.
    if (!dropped) return;
    gatherAfterLanding_ = true;
    // The leap's progress is measured by animTime_, so it must start from 0.
    animTime_ = 0;
    jumpTargetY_ = randomBossY();
    jump(JUMP_X, jumpTargetY_);
}

// BLOCK is the status a finished spin sets. A survivor hit in it leaps back with
// gatherAfterLanding_ cleared, so it lands running rather than gathering for another spin.
bool JuliModel::beHitBySkill(int skillId, int damage, float repelDistance, float dirX, float dirY) {
    if (untouchable()) return false;
    const bool taken = MonsterModel::beHitBySkill(skillId, damage, repelDistance, dirX, dirY);
    if (!isDead() && status_ == MonsterStatus::BLOCK) {
        gatherAfterLanding_ = false;
        animTime_ = 0;
        jumpTargetY_ = randomBossY();
        jump(JUMP_X, jumpTargetY_);
    }
    return taken;
}
