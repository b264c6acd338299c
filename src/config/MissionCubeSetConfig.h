/*
 * Ties MissionCubeSetConfigItem rows to a table name; all lookups come from the ConfigTable base.
 */
#pragma once
// The table "mission_cube_set".

#include "config/Config.h"
#include "config/items/MissionCubeSetConfigItem.h"

class MissionCubeSetConfig final : public ConfigTable<MissionCubeSetConfig, MissionCubeSetConfigItem> {
public:
    static constexpr const char* TABLE_NAME = "mission_cube_set";
};
