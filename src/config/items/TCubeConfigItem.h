#pragma once
// Row of the table "t_cube".

#include "config/items/ConfigItem.h"

#define TCUBE_CONFIG_ITEM_KEYS(KEY)       \
    KEY(CONFIG_ID, "cube", Int, ConfigId) \
    KEY(DES, "des", Text, Des)            \
    KEY(NAME, "name", Text, Name)

QV_CONFIG_ITEM(TCubeConfigItem, TCUBE_CONFIG_ITEM_KEYS);
