/*
 * Pairs one row class with a table name; loading and lookup are inherited.
 */
#pragma once
// The table "accessory".

#include "config/Config.h"
#include "config/items/AccessoryConfigItem.h"

class AccessoryConfig final : public ConfigTable<AccessoryConfig, AccessoryConfigItem> {
public:
    static constexpr const char* TABLE_NAME = "accessory";
};
