/*
 * Supplies only a row type and a name; the shared template parses, merges and searches.
 */
#pragma once
// The table "accessory_param".

#include "config/Config.h"
#include "config/items/AccessoryParamConfigItem.h"

class AccessoryParamConfig final : public ConfigTable<AccessoryParamConfig, AccessoryParamConfigItem> {
public:
    static constexpr const char* TABLE_NAME = "accessory_param";
};
