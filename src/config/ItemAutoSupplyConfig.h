#pragma once
// The table "item_auto_supply".

#include "config/Config.h"
#include "config/items/ItemAutoSupplyConfigItem.h"

class ItemAutoSupplyConfig final : public ConfigTable<ItemAutoSupplyConfig, ItemAutoSupplyConfigItem> {
public:
    static constexpr const char* TABLE_NAME = "item_auto_supply";
};
