#pragma once
// Row of the table "t_achievement".

#include "config/items/ConfigItem.h"

#define TACHIEVEMENT_CONFIG_ITEM_KEYS(KEY) \
    KEY(DES, "des", Text, Des)             \
    KEY(CONFIG_ID, "id", Int, ConfigId)    \
    KEY(NAME, "name", Text, Name)

QV_CONFIG_ITEM(TAchievementConfigItem, TACHIEVEMENT_CONFIG_ITEM_KEYS);
