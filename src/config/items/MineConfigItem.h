/*
 * Generates an all-int row class identified by skill_id, which is read through getConfigId.
 */
#pragma once
// Row class that no table registers.

#include "config/items/ConfigItem.h"

// Upg_cost and upg_cost_growth are matched by full length and content, so neither can be taken for
// the other.
#define MINE_CONFIG_ITEM_KEYS(KEY)                        \
    KEY(UPG_COST_TYPE, "upg_cost_type", Int, UpgCostType) \
    KEY(CONFIG_ID, "skill_id", Int, ConfigId)             \
    KEY(UPG_COST, "upg_cost", Int, UpgCost)               \
    KEY(PARAM, "param", Int, Param)                       \
    KEY(PARAM_GROWTH, "param_growth", Int, ParamGrowth)   \
    KEY(MAX_LV, "max_lv", Int, MaxLv)                     \
    KEY(UPG_COST_GROWTH, "upg_cost_growth", Int, UpgCostGrowth)

QV_CONFIG_ITEM(MineConfigItem, MINE_CONFIG_ITEM_KEYS);
