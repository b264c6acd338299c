#pragma once
// Row class that no table registers.

#include "config/items/ConfigItem.h"

#define TSCENE_CONFIG_ITEM_KEYS(KEY)          \
    KEY(CONFIG_ID, "model_id", Int, ConfigId) \
    KEY(DES, "des", Text, Des)                \
    KEY(NAME, "name", Text, Name)

QV_CONFIG_ITEM(TSceneConfigItem, TSCENE_CONFIG_ITEM_KEYS);
