/*
 * Generates an all-int gift row class with four item and count pairs, a star and two prices,
 * identified by id.
 */
#pragma once
// Row of the table "gift_research".

#include "config/items/ConfigItem.h"

// Star stands between num4 and num1, so putting QV_REWARD_PAIR_HEAD_KEYS here would change the
// order dump writes.
#define GIFT_RESEARCH_CONFIG_ITEM_KEYS(KEY) \
    KEY(NUM4, "num4", Int, Num4)            \
    KEY(STAR, "star", Int, Star)            \
    KEY(NUM1, "num1", Int, Num1)            \
    KEY(NUM2, "num2", Int, Num2)            \
    KEY(NUM3, "num3", Int, Num3)            \
    KEY(ITEM2, "item2", Int, Item2)         \
    KEY(ITEM3, "item3", Int, Item3)         \
    KEY(PRICE, "price", Int, Price)         \
    KEY(ITEM1, "item1", Int, Item1)         \
    KEY(ITEM4, "item4", Int, Item4)         \
    KEY(CONFIG_ID, "id", Int, ConfigId)     \
    KEY(BASE_PRICE, "base_price", Int, BasePrice)

QV_CONFIG_ITEM(GiftResearchConfigItem, GIFT_RESEARCH_CONFIG_ITEM_KEYS);
