#pragma once
// Row of the table "season_info".

#include "config/items/ConfigItem.h"

#define SEASON_INFO_CONFIG_ITEM_KEYS(KEY)      \
    KEY(CONFIG_ID, "season_id", Int, ConfigId) \
    KEY(RANK_TYPE, "rank_type", Int, RankType) \
    KEY(CUP_TYPE, "cup_type", Int, CupType)

QV_CONFIG_ITEM(SeasonInfoConfigItem, SEASON_INFO_CONFIG_ITEM_KEYS);
