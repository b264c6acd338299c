#pragma once
// Row of the table "t_accessory".

#include "config/items/ConfigItem.h"

#define TACCESSORY_CONFIG_ITEM_KEYS(KEY) \
    KEY(DES, "des", Text, Des)           \
    KEY(CONFIG_ID, "id", Int, ConfigId)  \
    KEY(NAME, "name", Text, Name)

QV_CONFIG_ITEM(TAccessoryConfigItem, TACCESSORY_CONFIG_ITEM_KEYS);
