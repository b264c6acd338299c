#pragma once
// Row class that no table registers.

#include "config/items/ConfigItem.h"

#define WEAPON_MODEL_CONFIG_ITEM_KEYS(KEY)    \
    KEY(CONFIG_ID, "model_id", Int, ConfigId) \
    KEY(NAME, "name", Text, Name)

QV_CONFIG_ITEM(WeaponModelConfigItem, WEAPON_MODEL_CONFIG_ITEM_KEYS);
