#pragma once
// Row of the table "battle_season_reward".

#include "config/items/ConfigItem.h"

#define BATTLE_SEASON_REWARD_CONFIG_ITEM_KEYS(KEY) \
    KEY(NUM4,      "num4",      Int,   Num4) \
    KEY(NUM1,      "num1",      Int,   Num1) \
    KEY(NUM2,      "num2",      Int,   Num2) \
    KEY(NUM3,      "num3",      Int,   Num3) \
    KEY(ITEM2,     "item2",     Int,   Item2) \
    KEY(ITEM3,     "item3",     Int,   Item3) \
    KEY(ITEM1,     "item1",     Int,   Item1) \
    KEY(RANK,      "rank",      Int,   Rank) \
    KEY(CONFIG_ID, "season_id", Int,   ConfigId) \
    KEY(ITEM4,     "item4",     Int,   Item4)

QV_CONFIG_ITEM(BattleSeasonRewardConfigItem, BATTLE_SEASON_REWARD_CONFIG_ITEM_KEYS);
