/*
 * Specialises ConfigTable for ShopItemConfigItem rows, with the name as its only member.
 */
#pragma once
// The table "shop_item".

#include "config/Config.h"
#include "config/items/ShopItemConfigItem.h"

class ShopItemConfig final : public ConfigTable<ShopItemConfig, ShopItemConfigItem> {
public:
    static constexpr const char* TABLE_NAME = "shop_item";
};
