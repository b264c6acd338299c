#pragma once
// Row class that no table registers; its keys are those of MineConfigItem.

#include "config/items/MineConfigItem.h"

QV_CONFIG_ITEM(SkillMineConfigItem, MINE_CONFIG_ITEM_KEYS);
