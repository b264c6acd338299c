/*
 * Watches for the hit that crosses half hit points and then switches once to charging, where
 * walking becomes a skill attack.
 */
#include "battle/model/BooterModel.h"

void BooterModel::beHit(int damage, bool critical) {
    MonsterModel::beHit(damage, critical);
    if (isDead() || skillActive_) return;
    const int half = fullHp_ / 2;
    // With fullHp_ 100, a hit of 30 that leaves 40 passes: 40 < 50 <= 70.
    if (!(hp_ < half && half <= static_cast<long long>(hp_) + damage)) return;
    range_ = CHARGE_RANGE;
    moveSpeed_ = skillMoveSpeed_;
    attackKind_ = 0;
    setStatus(MonsterStatus::SKILL);
    skillActive_ = true;
}

void BooterModel::setStatus(MonsterStatus status) {
    MonsterModel::setStatus(skillActive_ && status == MonsterStatus::WALK ? MonsterStatus::SKILL_ATTACK : status);
}
