/*
 * Generates a gift row class that adds priority and base_price to the pairs; unlike in
 * GiftAccessoryConfigItem, price is an int, and the two classes share no base type.
 */
#pragma once
// Row of the table "gift_accessory_v2".

#include "config/items/ConfigItem.h"
#include "config/items/RewardPairKeys.h"

#define GIFT_ACCESSORY_V2_CONFIG_ITEM_KEYS(KEY) \
    QV_REWARD_PAIR_HEAD_KEYS(KEY)               \
    KEY(PRICE, "price", Int, Price)             \
    KEY(ITEM1, "item1", Int, Item1)             \
    KEY(ITEM4, "item4", Int, Item4)             \
    KEY(PRIORITY, "priority", Int, Priority)    \
    KEY(CONFIG_ID, "id", Int, ConfigId)         \
    KEY(BASE_PRICE, "base_price", Int, BasePrice)

QV_CONFIG_ITEM(GiftAccessoryV2ConfigItem, GIFT_ACCESSORY_V2_CONFIG_ITEM_KEYS);
