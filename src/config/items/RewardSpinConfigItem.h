/*
 * Generates a row class identified by id that holds an int item, num and weight.
 */
#pragma once
// Row of the table "reward_spin".

#include "config/items/ConfigItem.h"

#define REWARD_SPIN_CONFIG_ITEM_KEYS(KEY) \
    KEY(ITEM, "item", Int, Item)          \
    KEY(NUM, "num", Int, Num)             \
    KEY(CONFIG_ID, "id", Int, ConfigId)   \
    KEY(WEIGHT, "weight", Int, Weight)

QV_CONFIG_ITEM(RewardSpinConfigItem, REWARD_SPIN_CONFIG_ITEM_KEYS);
