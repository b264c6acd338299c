#pragma once
// Row of the table "version".

#include "config/items/ConfigItem.h"

#define VERSION_CONFIG_ITEM_KEYS(KEY)              \
    KEY(CHANGE_LOG, "change_log", Text, ChangeLog) \
    KEY(CONFIG_ID, "version", Int, ConfigId)       \
    KEY(DATA, "data", Text, Data)                  \
    KEY(NEED_UPDATE, "need_update", Int, NeedUpdate)

QV_CONFIG_ITEM(VersionConfigItem, VERSION_CONFIG_ITEM_KEYS);
