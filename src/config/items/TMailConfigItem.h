#pragma once
// Row of the table "t_mail".

#include "config/items/ConfigItem.h"

#define TMAIL_CONFIG_ITEM_KEYS(KEY)     \
    KEY(DES, "des", Text, Des)          \
    KEY(FROM, "from", Text, From)       \
    KEY(CONFIG_ID, "id", Int, ConfigId) \
    KEY(TITLE, "title", Text, Title)

QV_CONFIG_ITEM(TMailConfigItem, TMAIL_CONFIG_ITEM_KEYS);
