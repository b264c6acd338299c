#pragma once
// Row of the table "weapon_starup".

#include "config/items/ConfigItem.h"

#define WEAPON_STARUP_CONFIG_ITEM_KEYS(KEY)                       \
    KEY(CONFIG_ID, "star_num", Int, ConfigId)                     \
    KEY(ATK_GROWTH_RATE, "atk_growth_rate", Float, AtkGrowthRate) \
    KEY(COIN_TOWER, "coin_tower", Int, CoinTower)                 \
    KEY(ITEM_TOWER, "item_tower", Int, ItemTower)                 \
    KEY(ITEM_MAIN, "item_main", Int, ItemMain)                    \
    KEY(COIN_MAIN, "coin_main", Int, CoinMain)

QV_CONFIG_ITEM(WeaponStarupConfigItem, WEAPON_STARUP_CONFIG_ITEM_KEYS);
