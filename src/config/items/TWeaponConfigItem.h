#pragma once
// Row of the table "t_weapon".

#include "config/items/ConfigItem.h"

#define TWEAPON_CONFIG_ITEM_KEYS(KEY)          \
    KEY(DES, "des", Text, Des)                 \
    KEY(CONFIG_ID, "weapon_id", Int, ConfigId) \
    KEY(NAME, "name", Text, Name)

QV_CONFIG_ITEM(TWeaponConfigItem, TWEAPON_CONFIG_ITEM_KEYS);
