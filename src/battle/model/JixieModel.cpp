/*
 * Runs the boss's two actions as timed animations. The end of a move starts the chosen action once
 * the attack interval has passed, and each action returns to walking when its animation time is
 * over.
 */
#include "battle/model/JixieModel.h"

#include "battle/model/BattleEffects.h"

// The choice is used up here, so one decision starts one action; before the interval has passed it
// stays in place for a later move.
void JixieModel::moveFinished() {
    if (attackInterval_ < timeSinceAttack_) {
        if (nextAction_ == ACTION_ATTACK) {
            setStatus(MonsterStatus::ATTACK);
            burstShots_ = 0;
        } else if (nextAction_ == ACTION_SKILL) {
            setStatus(MonsterStatus::SKILL);
        }
        nextAction_ = NO_ACTION;
        timeSinceAttack_ = 0;
    }
    moving_ = false;
}

// At most one shot leaves per call, so after a long frame the late shots follow one per frame. The
// ninth comes about 1.33 s after the first is due.
void JixieModel::attackAnimation(float dt) {
    animTime_ += dt;
    if (animTime_ > hitTime_ && burstShots_ < BURST_SHOTS) {
        hitDefender(0, 0, 0.2f);
        hitTime_ += BURST_SPACING;
        burstShots_ += 1;
    }
    if (animTime_ > animDuration_) setStatus(MonsterStatus::WALK);
}

void JixieModel::skillAnimation(float dt) {
    animTime_ += dt;
    if (animTime_ > skillChargeTime_) setStatus(MonsterStatus::SKILL_ATTACK);
}

// animTime_ stays past the hit time until the animation ends, so hitDone_ keeps the rocket to one
// hit; it is cleared on the way out for the next skill.
void JixieModel::skillAttackAnimation(float dt) {
    animTime_ += dt;
    if (!hitDone_ && animTime_ > skillHitTime_) {
        hitDefender(0, ROCKET_TYPE, 5);
        BattleEffects::shake(battleId_, 5);
        hitDone_ = true;
    }
    if (animTime_ > animDuration_) {
        hitDone_ = false;
        setStatus(MonsterStatus::WALK);
    }
}

// The charge is broken before the base handles the hit, and the queued action is dropped with it.
// Only the SKILL status is open to this: once the rocket stage has begun, a hit no longer stops
// it.
bool JixieModel::beHitBySkill(int skillId, int damage, float repelDistance, float dirX, float dirY) {
    if (status_ == MonsterStatus::SKILL) {
        setStatus(MonsterStatus::BEHIT);
        nextAction_ = NO_ACTION;
    }
    return MonsterModel::beHitBySkill(skillId, damage, repelDistance, dirX, dirY);
}
