/*
 * Supplies the table name and the ItemConfigItem row type to ConfigTable.
 */
#pragma once
// The table "item".

#include "config/Config.h"
#include "config/items/ItemConfigItem.h"

class ItemConfig final : public ConfigTable<ItemConfig, ItemConfigItem> {
public:
    static constexpr const char* TABLE_NAME = "item";
};
