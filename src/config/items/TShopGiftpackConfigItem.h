#pragma once
// Row of the table "t_shop_giftpack".

#include "config/items/ConfigItem.h"

#define TSHOP_GIFTPACK_CONFIG_ITEM_KEYS(KEY) \
    KEY(CONFIG_ID, "id", Int, ConfigId)      \
    KEY(NAME, "name", Text, Name)

QV_CONFIG_ITEM(TShopGiftpackConfigItem, TSHOP_GIFTPACK_CONFIG_ITEM_KEYS);
