#pragma once
// Row of the table "sign_vip".

#include "config/items/ConfigItem.h"

#define SIGN_VIP_CONFIG_ITEM_KEYS(KEY)            \
    KEY(DOUBLE_VIP, "double_vip", Int, DoubleVip) \
    KEY(CONFIG_ID, "day", Int, ConfigId)

QV_CONFIG_ITEM(SignVipConfigItem, SIGN_VIP_CONFIG_ITEM_KEYS);
