#pragma once
// Row of the table "t_vip".

#include "config/items/ConfigItem.h"

#define TVIP_CONFIG_ITEM_KEYS(KEY) \
    KEY(DES, "des", Text, Des)     \
    KEY(CONFIG_ID, "id", Int, ConfigId)

QV_CONFIG_ITEM(TVipConfigItem, TVIP_CONFIG_ITEM_KEYS);
