/*
 * Generates a row class of six ints identified by its rank: the JSON member "rank" is reached
 * through getConfigId, there is no getRank, and isSameKey compares ranks.
 */
#pragma once
// Row of the table "accessory_param".

#include "config/items/ConfigItem.h"

#define ACCESSORY_PARAM_CONFIG_ITEM_KEYS(KEY)                    \
    KEY(CONFIG_ID, "rank", Int, ConfigId)                        \
    KEY(MAX_STAR, "max_star", Int, MaxStar)                      \
    KEY(UNLOCK_FRAGMENT, "unlock_fragment", Int, UnlockFragment) \
    KEY(UPG_COIN_RATE, "upg_coin_rate", Int, UpgCoinRate)        \
    KEY(UPG_ITEM_RATE, "upg_item_rate", Int, UpgItemRate)        \
    KEY(MAX_LV, "max_lv", Int, MaxLv)

QV_CONFIG_ITEM(AccessoryParamConfigItem, ACCESSORY_PARAM_CONFIG_ITEM_KEYS);
