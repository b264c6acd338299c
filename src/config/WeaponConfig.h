#pragma once
// The table "weapon".

#include "config/Config.h"
#include "config/items/WeaponConfigItem.h"

class WeaponConfig final : public ConfigTable<WeaponConfig, WeaponConfigItem> {
public:
    static constexpr const char* TABLE_NAME = "weapon";

    // The towers 21 to 24 read the "tower" columns of the cost tables; the cannons the "main" ones.
    static constexpr bool isCannon(int weaponId) { return weaponId >= 11 && weaponId <= 14; }
    static constexpr bool isTower(int weaponId) { return weaponId >= 21 && weaponId <= 24; }
    // Attack at a level with the star's growth rate: "atk" + ("atk_growth" x rate) x level, in single
    // precision with the last multiply-add rounded once, truncated.
    static int getAttack(const WeaponConfigItem& weapon, int level, float atkGrowthRate);
};
