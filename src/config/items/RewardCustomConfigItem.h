/*
 * Generates a row class of four int item and count pairs identified by reward_id.
 */
#pragma once
// Row of the table "reward_custom".

#include "config/items/ConfigItem.h"
#include "config/items/RewardPairKeys.h"

// The shared head lacks item1 and item4, so they are listed here.
#define REWARD_CUSTOM_CONFIG_ITEM_KEYS(KEY) \
    QV_REWARD_PAIR_HEAD_KEYS(KEY)           \
    KEY(ITEM1, "item1", Int, Item1)         \
    KEY(ITEM4, "item4", Int, Item4)         \
    KEY(CONFIG_ID, "reward_id", Int, ConfigId)

QV_CONFIG_ITEM(RewardCustomConfigItem, REWARD_CUSTOM_CONFIG_ITEM_KEYS);
