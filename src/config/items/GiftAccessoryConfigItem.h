/*
 * Generates a gift row class of four item and count pairs with a float price, identified by id.
 */
#pragma once
// Row of the table "gift_accessory".

#include "config/items/ConfigItem.h"
#include "config/items/RewardPairKeys.h"

#define GIFT_ACCESSORY_CONFIG_ITEM_KEYS(KEY) \
    QV_REWARD_PAIR_HEAD_KEYS(KEY)            \
    KEY(PRICE, "price", Float, Price)        \
    KEY(ITEM1, "item1", Int, Item1)          \
    KEY(ITEM4, "item4", Int, Item4)          \
    KEY(CONFIG_ID, "id", Int, ConfigId)

QV_CONFIG_ITEM(GiftAccessoryConfigItem, GIFT_ACCESSORY_CONFIG_ITEM_KEYS);
