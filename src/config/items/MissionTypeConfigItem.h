#pragma once
// Row class that no table registers.

#include "config/items/ConfigItem.h"

#define MISSION_TYPE_CONFIG_ITEM_KEYS(KEY)      \
    KEY(TYPE_NAME, "type_name", Text, TypeName) \
    KEY(CONFIG_ID, "type_id", Int, ConfigId)

QV_CONFIG_ITEM(MissionTypeConfigItem, MISSION_TYPE_CONFIG_ITEM_KEYS);
