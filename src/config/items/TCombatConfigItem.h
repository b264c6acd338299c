#pragma once
// Row of the table "t_combat".

#include "config/items/ConfigItem.h"

#define TCOMBAT_CONFIG_ITEM_KEYS(KEY)   \
    KEY(DES, "des", Text, Des)          \
    KEY(CONFIG_ID, "id", Int, ConfigId) \
    KEY(NAME, "name", Text, Name)

QV_CONFIG_ITEM(TCombatConfigItem, TCOMBAT_CONFIG_ITEM_KEYS);
