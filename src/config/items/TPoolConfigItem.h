#pragma once
// Row of the table "t_pool".

#include "config/items/ConfigItem.h"

#define TPOOL_CONFIG_ITEM_KEYS(KEY)            \
    KEY(CONFIG_ID, "pool_type", Int, ConfigId) \
    KEY(RATE, "rate", Text, Rate)

QV_CONFIG_ITEM(TPoolConfigItem, TPOOL_CONFIG_ITEM_KEYS);
