/*
 * Generates a row class of four int item and count pairs, identified by custom_id.
 */
#pragma once
// Row of the table "item_custom".

#include "config/items/ConfigItem.h"

// The JSON names carry an underscore that the getters drop: getItem4 returns item_4, and a member
// named item4 would be skipped.
#define ITEM_CUSTOM_CONFIG_ITEM_KEYS(KEY)      \
    KEY(CONFIG_ID, "custom_id", Int, ConfigId) \
    KEY(ITEM_4, "item_4", Int, Item4)          \
    KEY(ITEM_2, "item_2", Int, Item2)          \
    KEY(ITEM_3, "item_3", Int, Item3)          \
    KEY(ITEM_1, "item_1", Int, Item1)          \
    KEY(NUM_1, "num_1", Int, Num1)             \
    KEY(NUM_2, "num_2", Int, Num2)             \
    KEY(NUM_3, "num_3", Int, Num3)             \
    KEY(NUM_4, "num_4", Int, Num4)

QV_CONFIG_ITEM(ItemCustomConfigItem, ITEM_CUSTOM_CONFIG_ITEM_KEYS);
