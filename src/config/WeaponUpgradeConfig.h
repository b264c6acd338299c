#pragma once
// The table "weapon_upgrade".

#include "config/ConfigTableKinds.h"
#include "config/WeaponConfig.h"
#include "config/items/WeaponUpgradeConfigItem.h"

class WeaponUpgradeConfig final : public LevelWindowConfigTable<WeaponUpgradeConfig, WeaponUpgradeConfigItem> {
public:
    static constexpr const char* TABLE_NAME = "weapon_upgrade";

    // Coins of the upgrade from a level in the row's window, by the weapon's columns (towers 21 to 24
    // the "tower" ones, every other weapon the "main" ones).
    static int getUpgradeCoins(const WeaponUpgradeConfigItem& row, int weaponId, int level) {
        return WeaponConfig::isTower(weaponId)
                   ? getWindowPrice(row, row.getCoinTower(), row.getCoinGrowthTower(), level)
                   : getWindowPrice(row, row.getCoinMain(), row.getCoinGrowthMain(), level);
    }
    // The "item_custom" id that each upgrade in the window also takes, by the weapon's columns.
    static int getUpgradeItem(const WeaponUpgradeConfigItem& row, int weaponId) {
        return WeaponConfig::isTower(weaponId) ? row.getItemTower() : row.getItemMain();
    }
};
