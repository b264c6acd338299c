#pragma once
// Row of the table "zombie_formation".

#include "config/items/ConfigItem.h"

#define ZOMBIE_FORMATION_CONFIG_ITEM_KEYS(KEY)    \
    KEY(CONFIG_ID, "formation_id", Int, ConfigId) \
    KEY(FORMATION_TIME, "formation_time", Text, FormationTime)

QV_CONFIG_ITEM(ZombieFormationConfigItem, ZOMBIE_FORMATION_CONFIG_ITEM_KEYS);
