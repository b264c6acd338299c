#pragma once
// Row of the table "skill_starup".

#include "config/items/ConfigItem.h"

#define SKILL_STARUP_CONFIG_ITEM_KEYS(KEY)                        \
    KEY(CONFIG_ID, "star_num", Int, ConfigId)                     \
    KEY(ATK_GROWTH_RATE, "atk_growth_rate", Float, AtkGrowthRate) \
    KEY(COIN, "coin", Int, Coin)                                  \
    KEY(ITEM, "item", Int, Item)

QV_CONFIG_ITEM(SkillStarupConfigItem, SKILL_STARUP_CONFIG_ITEM_KEYS);
