#pragma once
// Row class that no table registers; its keys are those of the "reward_cup" rows.

#include "config/items/RewardCupConfigItem.h"

QV_CONFIG_ITEM(RewardRankConfigItem, REWARD_CUP_CONFIG_ITEM_KEYS);
