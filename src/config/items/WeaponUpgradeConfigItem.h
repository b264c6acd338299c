#pragma once
// Row of the table "weapon_upgrade".

#include "config/items/ConfigItem.h"

#define WEAPON_UPGRADE_CONFIG_ITEM_KEYS(KEY)                          \
    KEY(COIN_GROWTH_MAIN, "coin_growth_main", Int, CoinGrowthMain)    \
    KEY(END_LV, "end_lv", Int, EndLv)                                 \
    KEY(COIN_TOWER, "coin_tower", Int, CoinTower)                     \
    KEY(COIN_GROWTH_TOWER, "coin_growth_tower", Int, CoinGrowthTower) \
    KEY(CONFIG_ID, "start_lv", Int, ConfigId)                         \
    KEY(ITEM_TOWER, "item_tower", Int, ItemTower)                     \
    KEY(ITEM_MAIN, "item_main", Int, ItemMain)                        \
    KEY(COIN_MAIN, "coin_main", Int, CoinMain)

QV_CONFIG_ITEM(WeaponUpgradeConfigItem, WEAPON_UPGRADE_CONFIG_ITEM_KEYS);
