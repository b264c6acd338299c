#pragma once
// The table "item_custom".

#include "config/Config.h"
#include "config/items/ItemCustomConfigItem.h"

class ItemCustomConfig final : public ConfigTable<ItemCustomConfig, ItemCustomConfigItem> {
public:
    static constexpr const char* TABLE_NAME = "item_custom";
};
