#pragma once
// Row of the table "t_player_rank".

#include "config/items/ConfigItem.h"

#define TPLAYER_RANK_CONFIG_ITEM_KEYS(KEY) \
    KEY(NAME, "name", Text, Name)          \
    KEY(CONFIG_ID, "rank", Int, ConfigId)

QV_CONFIG_ITEM(TPlayerRankConfigItem, TPLAYER_RANK_CONFIG_ITEM_KEYS);
