/*
 * Generates a row class with three numbered rewards as ints and three numbered exp values as text;
 * dump writes exp3 before exp2 and exp1, following the list.
 */
#pragma once
// Row of the table "achievement".

#include "config/items/ConfigItem.h"

#define ACHIEVEMENT_CONFIG_ITEM_KEYS(KEY) \
    KEY(REWARD1, "reward1", Int, Reward1) \
    KEY(REWARD2, "reward2", Int, Reward2) \
    KEY(REWARD3, "reward3", Int, Reward3) \
    KEY(EXP3, "exp3", Text, Exp3)         \
    KEY(EXP2, "exp2", Text, Exp2)         \
    KEY(EXP1, "exp1", Text, Exp1)         \
    KEY(CONFIG_ID, "id", Int, ConfigId)

QV_CONFIG_ITEM(AchievementConfigItem, ACHIEVEMENT_CONFIG_ITEM_KEYS);
