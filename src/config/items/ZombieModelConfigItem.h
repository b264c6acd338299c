#pragma once
// Row of the table "zombie_model".

#include "config/items/ConfigItem.h"

#define ZOMBIE_MODEL_CONFIG_ITEM_KEYS(KEY)    \
    KEY(SOUND, "sound", Int, Sound)           \
    KEY(CONFIG_ID, "model_id", Int, ConfigId) \
    KEY(NAME_EN, "name_en", Text, NameEn)

QV_CONFIG_ITEM(ZombieModelConfigItem, ZOMBIE_MODEL_CONFIG_ITEM_KEYS);
