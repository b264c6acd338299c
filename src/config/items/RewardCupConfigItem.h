/*
 * Generates a row class of reward pairs identified by type, with rank as a plain field.
 */
#pragma once
// Row of the table "reward_cup".

#include "config/items/ConfigItem.h"
#include "config/items/RewardPairKeys.h"

// RewardRankConfigItem expands this same list, so a change here alters both classes.
#define REWARD_CUP_CONFIG_ITEM_KEYS(KEY) \
    QV_REWARD_PAIR_HEAD_KEYS(KEY)        \
    KEY(ITEM1, "item1", Int, Item1)      \
    KEY(RANK, "rank", Int, Rank)         \
    KEY(ITEM4, "item4", Int, Item4)      \
    KEY(CONFIG_ID, "type", Int, ConfigId)

QV_CONFIG_ITEM(RewardCupConfigItem, REWARD_CUP_CONFIG_ITEM_KEYS);
