#pragma once
// Row of the table "shop_giftpack".

#include "config/items/ConfigItem.h"

#define SHOP_GIFTPACK_CONFIG_ITEM_KEYS(KEY)             \
    KEY(NUM4, "num4", Int, Num4)                        \
    KEY(NUM5, "num5", Int, Num5)                        \
    KEY(NUM6, "num6", Int, Num6)                        \
    KEY(NUM1, "num1", Int, Num1)                        \
    KEY(NUM2, "num2", Int, Num2)                        \
    KEY(NUM3, "num3", Int, Num3)                        \
    KEY(START_LV, "start_lv", Int, StartLv)             \
    KEY(CONFIG_ID, "id", Int, ConfigId)                 \
    KEY(RECOVER_HOUR, "recover_hour", Int, RecoverHour) \
    KEY(END_LV, "end_lv", Int, EndLv)                   \
    KEY(ITEM2, "item2", Int, Item2)                     \
    KEY(ITEM3, "item3", Int, Item3)                     \
    KEY(ITEM1, "item1", Int, Item1)                     \
    KEY(ITEM6, "item6", Int, Item6)                     \
    KEY(ITEM4, "item4", Int, Item4)                     \
    KEY(ITEM5, "item5", Int, Item5)                     \
    KEY(TYPE, "type", Int, Type)                        \
    KEY(VIP_LV, "vip_lv", Int, VipLv)                   \
    KEY(PRICE, "price", Int, Price)                     \
    KEY(OFF_RATE, "off_rate", Int, OffRate)             \
    KEY(ICON, "icon", Int, Icon)                        \
    KEY(MAX_NUM, "max_num", Int, MaxNum)

QV_CONFIG_ITEM(ShopGiftpackConfigItem, SHOP_GIFTPACK_CONFIG_ITEM_KEYS);
