/*
 * Scales each hit by how many monsters the bullet has already struck, using the list of their ids
 * both as that count and as the guard against a second hit.
 */
#include "battle/model/HeavyBulletModel.h"

#include <algorithm>
#include <cmath>

#include "battle/model/MonsterModel.h"

// With a pierce share of 0.8, victims 1, 2 and 3 get 0.8, 0.4 and 0.2, and victim 6 gets 0.025.
float HeavyBulletModel::shareOfVictim(std::size_t n) const {
    if (n == 0) return firstShare_;
    if (n <= 6) return pierceShare_ / std::ldexp(1.0f, static_cast<int>(n) - 1);
    return 0.01f;
}

bool HeavyBulletModel::hitMonster(MonsterModel* monster, float share, bool) {
    const int id = monster->getSeqId();
    if (std::find(hitIds_.begin(), hitIds_.end(), id) != hitIds_.end()) return false;
    // Read before the id is added, so the first victim counts as number 0.
    const float factor = shareOfVictim(hitIds_.size());
    hitIds_.push_back(id);
    WeaponBulletModel::hitMonster(monster, factor * share, false);
    return false;
}
