/*
 * Generates a row class that gives an int item and num for the pool_id identifying it.
 */
#pragma once
// Row of the table "pool_base".

#include "config/items/ConfigItem.h"

#define POOL_BASE_CONFIG_ITEM_KEYS(KEY) \
    KEY(ITEM, "item", Int, Item)        \
    KEY(NUM, "num", Int, Num)           \
    KEY(CONFIG_ID, "pool_id", Int, ConfigId)

QV_CONFIG_ITEM(PoolBaseConfigItem, POOL_BASE_CONFIG_ITEM_KEYS);
