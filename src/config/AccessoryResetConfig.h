/*
 * Gets its single instance and its row handling from the template, adding just a name.
 */
#pragma once
// The table "accessory_reset".

#include "config/Config.h"
#include "config/items/AccessoryResetConfigItem.h"

class AccessoryResetConfig final : public ConfigTable<AccessoryResetConfig, AccessoryResetConfigItem> {
public:
    static constexpr const char* TABLE_NAME = "accessory_reset";
};
