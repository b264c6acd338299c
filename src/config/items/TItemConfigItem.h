#pragma once
// Row of the table "t_item".

#include "config/items/ConfigItem.h"

#define TITEM_CONFIG_ITEM_KEYS(KEY)          \
    KEY(CONFIG_ID, "item_id", Int, ConfigId) \
    KEY(DES, "des", Text, Des)               \
    KEY(NAME, "name", Text, Name)

QV_CONFIG_ITEM(TItemConfigItem, TITEM_CONFIG_ITEM_KEYS);
