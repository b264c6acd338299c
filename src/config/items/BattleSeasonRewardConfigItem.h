/*
 * Generates a row class of reward pairs identified by season_id; rank is a plain field, so rows of
 * one season with different ranks are equal to isSameKey.
 */
#pragma once
// Row of the table "battle_season_reward".

#include "config/items/ConfigItem.h"
#include "config/items/RewardPairKeys.h"

#define BATTLE_SEASON_REWARD_CONFIG_ITEM_KEYS(KEY) \
    QV_REWARD_PAIR_HEAD_KEYS(KEY)                  \
    KEY(ITEM1, "item1", Int, Item1)                \
    KEY(RANK, "rank", Int, Rank)                   \
    KEY(CONFIG_ID, "season_id", Int, ConfigId)     \
    KEY(ITEM4, "item4", Int, Item4)

QV_CONFIG_ITEM(BattleSeasonRewardConfigItem, BATTLE_SEASON_REWARD_CONFIG_ITEM_KEYS);
