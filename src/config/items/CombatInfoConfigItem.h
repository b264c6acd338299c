/*
 * Generates a row class of three ints, in which unlock_zone and number hang on the id.
 */
#pragma once
// Row of the table "combat_info".

#include "config/items/ConfigItem.h"

#define COMBAT_INFO_CONFIG_ITEM_KEYS(KEY)            \
    KEY(UNLOCK_ZONE, "unlock_zone", Int, UnlockZone) \
    KEY(CONFIG_ID, "id", Int, ConfigId)              \
    KEY(NUMBER, "number", Int, Number)

QV_CONFIG_ITEM(CombatInfoConfigItem, COMBAT_INFO_CONFIG_ITEM_KEYS);
