/*
 * Sets the row type ShopPurchaseConfigItem and the name for an otherwise plain ConfigTable.
 */
#pragma once
// The table "shop_purchase".

#include "config/Config.h"
#include "config/items/ShopPurchaseConfigItem.h"

class ShopPurchaseConfig final : public ConfigTable<ShopPurchaseConfig, ShopPurchaseConfigItem> {
public:
    static constexpr const char* TABLE_NAME = "shop_purchase";
};
