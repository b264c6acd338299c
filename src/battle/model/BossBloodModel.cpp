#include "battle/model/BossBloodModel.h"

#include <algorithm>

void BossBloodModel::setFullHp(int value) {
    hp_ = value;
    fullHp_ = value;
}

void BossBloodModel::updateHp(int delta) {
    // Widened so that a large delta cannot overflow.
    const long long sum = static_cast<long long>(hp_) + delta;
    hp_ = static_cast<int>(std::max(0LL, std::min<long long>(fullHp_, sum)));
}
