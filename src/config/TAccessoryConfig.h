/*
 * Gives the ConfigTable base its row type, TAccessoryConfigItem, and a table name.
 */
#pragma once
// The table "t_accessory".

#include "config/Config.h"
#include "config/items/TAccessoryConfigItem.h"

class TAccessoryConfig final : public ConfigTable<TAccessoryConfig, TAccessoryConfigItem> {
public:
    static constexpr const char* TABLE_NAME = "t_accessory";
};
