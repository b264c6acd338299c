/*
 * Generates a row class identified by start_lv alone; end_lv is a plain field, so two rows with
 * equal start_lv are the same key whatever their end_lv.
 */
#pragma once
// Row of the table "accessory_upgrade".

#include "config/items/ConfigItem.h"

#define ACCESSORY_UPGRADE_CONFIG_ITEM_KEYS(KEY)      \
    KEY(CONFIG_ID, "start_lv", Int, ConfigId)        \
    KEY(COIN, "coin", Int, Coin)                     \
    KEY(COIN_GROWTH, "coin_growth", Int, CoinGrowth) \
    KEY(ITEM_COST, "item_cost", Int, ItemCost)       \
    KEY(END_LV, "end_lv", Int, EndLv)

QV_CONFIG_ITEM(AccessoryUpgradeConfigItem, ACCESSORY_UPGRADE_CONFIG_ITEM_KEYS);
