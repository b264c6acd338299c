#pragma once
// Row of the table "skill".

#include "config/items/ConfigItem.h"

#define SKILL_CONFIG_ITEM_KEYS(KEY)                        \
    KEY(CONFIG_ID, "skill_id", Int, ConfigId)              \
    KEY(DMG_GROWTH, "dmg_growth", Int, DmgGrowth)          \
    KEY(EVOLVE_TARGET, "evolve_target", Int, EvolveTarget) \
    KEY(DAMAGE, "damage", Int, Damage)                     \
    KEY(PARAM, "param", Int, Param)                        \
    KEY(CD, "cd", Int, Cd)                                 \
    KEY(NUM, "num", Int, Num)                              \
    KEY(EVOLVE_COST, "evolve_cost", Int, EvolveCost)       \
    KEY(EVOLVE_ITEM, "evolve_item", Int, EvolveItem)       \
    KEY(POWER_FIX, "power_fix", Float, PowerFix)

QV_CONFIG_ITEM(SkillConfigItem, SKILL_CONFIG_ITEM_KEYS);
