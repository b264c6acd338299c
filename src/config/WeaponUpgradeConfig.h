#pragma once
// The table "weapon_upgrade".

#include "config/Config.h"
#include "config/items/WeaponUpgradeConfigItem.h"

class WeaponUpgradeConfig final : public ConfigTable<WeaponUpgradeConfig, WeaponUpgradeConfigItem> {
public:
    static constexpr const char* TABLE_NAME = "weapon_upgrade";
};
