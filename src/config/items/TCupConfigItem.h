#pragma once
// Row of the table "t_cup".

#include "config/items/ConfigItem.h"

#define TCUP_CONFIG_ITEM_KEYS(KEY)            \
    KEY(CONFIG_ID, "cup_type", Int, ConfigId) \
    KEY(NAME, "name", Text, Name)

QV_CONFIG_ITEM(TCupConfigItem, TCUP_CONFIG_ITEM_KEYS);
