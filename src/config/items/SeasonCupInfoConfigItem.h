#pragma once
// Row of the table "season_cup_info".

#include "config/items/ConfigItem.h"

#define SEASON_CUP_INFO_CONFIG_ITEM_KEYS(KEY) \
    KEY(IMAGE, "image", Int, Image)           \
    KEY(CONFIG_ID, "cup_type", Int, ConfigId) \
    KEY(REWARD, "reward", Int, Reward)

QV_CONFIG_ITEM(SeasonCupInfoConfigItem, SEASON_CUP_INFO_CONFIG_ITEM_KEYS);
