#pragma once
// Row of the table "skill_upgrade".

#include "config/items/ConfigItem.h"

#define SKILL_UPGRADE_CONFIG_ITEM_KEYS(KEY)          \
    KEY(CONFIG_ID, "start_lv", Int, ConfigId)        \
    KEY(COIN, "coin", Int, Coin)                     \
    KEY(COIN_GROWTH, "coin_growth", Int, CoinGrowth) \
    KEY(END_LV, "end_lv", Int, EndLv)                \
    KEY(ITEM, "item", Int, Item)

QV_CONFIG_ITEM(SkillUpgradeConfigItem, SKILL_UPGRADE_CONFIG_ITEM_KEYS);
