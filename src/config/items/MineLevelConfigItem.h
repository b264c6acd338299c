/*
 * Generates an all-int row class identified by level; time, worker, efficiency and coin_rate are
 * stored as read, with no range check.
 */
#pragma once
// Row of the table "mine_level".

#include "config/items/ConfigItem.h"

#define MINE_LEVEL_CONFIG_ITEM_KEYS(KEY)           \
    KEY(EFFICIENCY, "efficiency", Int, Efficiency) \
    KEY(TIME, "time", Int, Time)                   \
    KEY(WORKER, "worker", Int, Worker)             \
    KEY(COIN_RATE, "coin_rate", Int, CoinRate)     \
    KEY(CONFIG_ID, "level", Int, ConfigId)

QV_CONFIG_ITEM(MineLevelConfigItem, MINE_LEVEL_CONFIG_ITEM_KEYS);
