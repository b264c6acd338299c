/*
 * Generates a row class that gives int num, crystal and dollar values for the item_id identifying
 * it.
 */
#pragma once
// Row of the table "item_auto_supply".

#include "config/items/ConfigItem.h"

#define ITEM_AUTO_SUPPLY_CONFIG_ITEM_KEYS(KEY) \
    KEY(CONFIG_ID, "item_id", Int, ConfigId)   \
    KEY(CRYSTAL, "crystal", Int, Crystal)      \
    KEY(NUM, "num", Int, Num)                  \
    KEY(DOLLAR, "dollar", Int, Dollar)

QV_CONFIG_ITEM(ItemAutoSupplyConfigItem, ITEM_AUTO_SUPPLY_CONFIG_ITEM_KEYS);
