#pragma once
// Row of the table "t_event".

#include "config/items/ConfigItem.h"

#define TEVENT_CONFIG_ITEM_KEYS(KEY)    \
    KEY(CONFIG_ID, "id", Int, ConfigId) \
    KEY(NAME, "name", Text, Name)

QV_CONFIG_ITEM(TEventConfigItem, TEVENT_CONFIG_ITEM_KEYS);
