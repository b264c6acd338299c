#pragma once
// Row of the table "weapon_evolve".

#include "config/items/ConfigItem.h"

#define WEAPON_EVOLVE_CONFIG_ITEM_KEYS(KEY)             \
    KEY(ENVOLVE_COST, "envolve_cost", Int, EnvolveCost) \
    KEY(ENVOLVE_ITEM, "envolve_item", Int, EnvolveItem) \
    KEY(CONFIG_ID, "weapon_id", Int, ConfigId)          \
    KEY(ENVOLVE_TARGET, "envolve_target", Int, EnvolveTarget)

QV_CONFIG_ITEM(WeaponEvolveConfigItem, WEAPON_EVOLVE_CONFIG_ITEM_KEYS);
