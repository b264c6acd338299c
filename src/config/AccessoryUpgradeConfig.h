#pragma once
// The table "accessory_upgrade".

#include "config/Config.h"
#include "config/items/AccessoryUpgradeConfigItem.h"

class AccessoryUpgradeConfig final : public ConfigTable<AccessoryUpgradeConfig, AccessoryUpgradeConfigItem> {
public:
    static constexpr const char* TABLE_NAME = "accessory_upgrade";
};
