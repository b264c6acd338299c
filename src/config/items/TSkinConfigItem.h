#pragma once
// Row of the table "t_skin".

#include "config/items/ConfigItem.h"

#define TSKIN_CONFIG_ITEM_KEYS(KEY)        \
    KEY(CONFIG_ID, "print", Int, ConfigId) \
    KEY(TEXT, "text", Text, Text)

QV_CONFIG_ITEM(TSkinConfigItem, TSKIN_CONFIG_ITEM_KEYS);
