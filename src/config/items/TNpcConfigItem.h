#pragma once
// Row of the table "t_npc".

#include "config/items/ConfigItem.h"

#define TNPC_CONFIG_ITEM_KEYS(KEY) \
    KEY(NAME, "name", Text, Name)  \
    KEY(CONFIG_ID, "npc", Int, ConfigId)

QV_CONFIG_ITEM(TNpcConfigItem, TNPC_CONFIG_ITEM_KEYS);
