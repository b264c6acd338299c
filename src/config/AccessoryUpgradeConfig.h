#pragma once
// The table "accessory_upgrade".

#include "config/ConfigTableKinds.h"
#include "config/items/AccessoryUpgradeConfigItem.h"

class AccessoryUpgradeConfig final : public LevelWindowConfigTable<AccessoryUpgradeConfig, AccessoryUpgradeConfigItem> {
public:
    static constexpr const char* TABLE_NAME = "accessory_upgrade";

    // Coins of the upgrade from a level before the rank's factor: "coin" + "coin_growth" x (level - "start_lv").
    static int getUpgradeCoins(const AccessoryUpgradeConfigItem& row, int level) {
        return getWindowPrice(row, row.getCoin(), row.getCoinGrowth(), level);
    }
};
