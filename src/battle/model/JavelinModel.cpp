#include "battle/model/JavelinModel.h"

void JavelinModel::beHit(int damage, bool critical) {
    MonsterModel::beHit(damage, critical);
    if (isDead() || melee_) return;
    const int half = fullHp_ / 2;
    if (!(hp_ < half && half <= static_cast<long long>(hp_) + damage)) return;
    melee_ = true;
    range_ = MELEE_RANGE;
    attackKind_ = 0;
    // Only ever smaller than the thrower's body: the bullets' grid relies on bodies not growing.
    bodySize_ = engine::Size(52 * bodyScale_, 52 * bodyScale_);
    moveSpeed_ = MELEE_SPEED;
    bottomOffset_ = engine::Vec2(bodyScale_ * -20, 0);
    headOffset_ = engine::Vec2(bodyScale_ * -38, bodyScale_ * 31);
}
