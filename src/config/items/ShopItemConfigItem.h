#pragma once
// Row of the table "shop_item".

#include "config/items/ConfigItem.h"

#define SHOP_ITEM_CONFIG_ITEM_KEYS(KEY)        \
    KEY(ITEM_TYPE, "item_type", Int, ItemType) \
    KEY(PRICE, "price", Int, Price)            \
    KEY(CONFIG_ID, "id", Int, ConfigId)

QV_CONFIG_ITEM(ShopItemConfigItem, SHOP_ITEM_CONFIG_ITEM_KEYS);
