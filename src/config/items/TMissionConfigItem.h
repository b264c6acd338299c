#pragma once
// Row of the table "t_mission".

#include "config/items/ConfigItem.h"

#define TMISSION_CONFIG_ITEM_KEYS(KEY)          \
    KEY(TYPE_NAME, "type_name", Text, TypeName) \
    KEY(DES, "des", Text, Des)                  \
    KEY(CONFIG_ID, "type_id", Int, ConfigId)

QV_CONFIG_ITEM(TMissionConfigItem, TMISSION_CONFIG_ITEM_KEYS);
