#pragma once
// Row of the table "t_text".

#include "config/items/ConfigItem.h"

#define TTEXT_CONFIG_ITEM_KEYS(KEY) \
    KEY(TEXT, "text", Text, Text)   \
    KEY(CONFIG_ID, "id", Int, ConfigId)

QV_CONFIG_ITEM(TTextConfigItem, TTEXT_CONFIG_ITEM_KEYS);
