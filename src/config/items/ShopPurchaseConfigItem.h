#pragma once
// Row of the table "shop_purchase".

#include "config/items/ConfigItem.h"

#define SHOP_PURCHASE_CONFIG_ITEM_KEYS(KEY)       \
    KEY(VIP_EXP, "vip_exp", Int, VipExp)          \
    KEY(PRICE, "price", Float, Price)             \
    KEY(NUM, "num", Int, Num)                     \
    KEY(FIRST_RATE, "first_rate", Int, FirstRate) \
    KEY(TYPE, "type", Int, Type)                  \
    KEY(CONFIG_ID, "id", Int, ConfigId)

QV_CONFIG_ITEM(ShopPurchaseConfigItem, SHOP_PURCHASE_CONFIG_ITEM_KEYS);
