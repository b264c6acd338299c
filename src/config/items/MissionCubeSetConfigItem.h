/*
 * Generates a row class that maps the mission_type identifying it to an int map_cube_id.
 */
#pragma once
// Row of the table "mission_cube_set".

#include "config/items/ConfigItem.h"

#define MISSION_CUBE_SET_CONFIG_ITEM_KEYS(KEY)      \
    KEY(MAP_CUBE_ID, "map_cube_id", Int, MapCubeId) \
    KEY(CONFIG_ID, "mission_type", Int, ConfigId)

QV_CONFIG_ITEM(MissionCubeSetConfigItem, MISSION_CUBE_SET_CONFIG_ITEM_KEYS);
