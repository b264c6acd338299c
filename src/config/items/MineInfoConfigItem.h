/*
 * Generates an all-int row class identified by mine_id, with cost and rate values per mine.
 */
#pragma once
// Row of the table "mine_info".

#include "config/items/ConfigItem.h"

// The last entry argument is pasted into the member names as it stands, so the getter is
// getRate1worker30min, with a small w.
#define MINE_INFO_CONFIG_ITEM_KEYS(KEY)                                  \
    KEY(OPEN_STAGE, "open_stage", Int, OpenStage)                        \
    KEY(RATE_1WORKER_30MIN, "rate_1worker_30min", Int, Rate1worker30min) \
    KEY(CONFIG_ID, "mine_id", Int, ConfigId)                             \
    KEY(COST_1WORKER_30MIN, "cost_1worker_30min", Int, Cost1worker30min) \
    KEY(COIN_BASE, "coin_base", Int, CoinBase)                           \
    KEY(ITEM, "item", Int, Item)                                         \
    KEY(COST_ITEM, "cost_item", Int, CostItem)

QV_CONFIG_ITEM(MineInfoConfigItem, MINE_INFO_CONFIG_ITEM_KEYS);
