/*
 * Adds up stat records field by field, clamping at the int limits.
 */
#include "managers/StatRecords.h"

#include <cstdint>

#include "config/ConfigMath.h"

namespace {
// The sum is formed in 64 bits, so 2000000000 + 1000000000 reaches the clamp as 3000000000 instead
// of overflowing.
void addTo(int& field, int value) { field = saturateToInt(std::int64_t{field} + value); }
}  // namespace

void BaseData::add(const BaseData& other) {
    addTo(atk, other.atk);
    addTo(atkBonus, other.atkBonus);
    addTo(atkExtra, other.atkExtra);
    addTo(spd, other.spd);
    addTo(spdBonus, other.spdBonus);
    addTo(critical, other.critical);
    addTo(criDmg, other.criDmg);
    addTo(antiNormal, other.antiNormal);
    addTo(antiSpeed, other.antiSpeed);
    addTo(antiStrong, other.antiStrong);
    addTo(antiBoss, other.antiBoss);
}
