/*
 * Generates a row class identified by id; pool is a plain field, so it does not affect isSameKey.
 */
#pragma once
// Row of the table "pool_info".

#include "config/items/ConfigItem.h"

#define POOL_INFO_CONFIG_ITEM_KEYS(KEY) \
    KEY(WEIGHT, "weight", Int, Weight)  \
    KEY(CONFIG_ID, "id", Int, ConfigId) \
    KEY(POOL, "pool", Int, Pool)

QV_CONFIG_ITEM(PoolInfoConfigItem, POOL_INFO_CONFIG_ITEM_KEYS);
