#pragma once
// Row of the table "shop_exchange".

#include "config/items/ConfigItem.h"

#define SHOP_EXCHANGE_CONFIG_ITEM_KEYS(KEY)             \
    KEY(CONFIG_ID, "accessory_id", Int, ConfigId)       \
    KEY(FRAGMENT_NUM, "fragment_num", Int, FragmentNum) \
    KEY(NUM2, "num2", Int, Num2)                        \
    KEY(NUM3, "num3", Int, Num3)                        \
    KEY(ITEM2, "item2", Int, Item2)                     \
    KEY(ITEM3, "item3", Int, Item3)                     \
    KEY(WEAPON, "weapon", Int, Weapon)                  \
    KEY(ITEM1, "item1", Int, Item1)                     \
    KEY(RANK, "rank", Int, Rank)                        \
    KEY(POSITION, "position", Int, Position)            \
    KEY(NUM1, "num1", Int, Num1)

QV_CONFIG_ITEM(ShopExchangeConfigItem, SHOP_EXCHANGE_CONFIG_ITEM_KEYS);
