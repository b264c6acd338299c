/*
 * Computes a weapon's attack from its row, a level and a growth rate.
 */
#include "config/WeaponConfig.h"

#include <cmath>

#include "config/ConfigMath.h"

int WeaponConfig::getAttack(const WeaponConfigItem& weapon, int level, float atkGrowthRate) {
    // With growth 10, rate 1.5, level 3 and base 100, this is 15 and the result is 145.
    const float growth = static_cast<float>(weapon.getAtkGrowth()) * atkGrowthRate;
    return truncateToInt(std::fmaf(growth, static_cast<float>(level), static_cast<float>(weapon.getAtk())));
}
