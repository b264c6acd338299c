#pragma once
// The table "weapon_starup".

#include "config/ConfigTableKinds.h"
#include "config/WeaponConfig.h"
#include "config/items/WeaponStarupConfigItem.h"

class WeaponStarupConfig final : public StarConfigTable<WeaponStarupConfig, WeaponStarupConfigItem> {
public:
    static constexpr const char* TABLE_NAME = "weapon_starup";

    // Coins of the star-up from the row's star, by the weapon's columns.
    static int getStarupCoins(const WeaponStarupConfigItem& row, int weaponId) {
        return WeaponConfig::isTower(weaponId) ? row.getCoinTower() : row.getCoinMain();
    }
    // The "item_custom" id that the star-up also takes, by the weapon's columns.
    static int getStarupItem(const WeaponStarupConfigItem& row, int weaponId) {
        return WeaponConfig::isTower(weaponId) ? row.getItemTower() : row.getItemMain();
    }
};
