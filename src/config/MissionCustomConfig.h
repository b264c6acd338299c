/*
 * Leaves all row handling to ConfigTable, giving it the MissionCustomConfigItem type and a name.
 */
#pragma once
// The table "mission_custom".

#include "config/Config.h"
#include "config/items/MissionCustomConfigItem.h"

class MissionCustomConfig final : public ConfigTable<MissionCustomConfig, MissionCustomConfigItem> {
public:
    static constexpr const char* TABLE_NAME = "mission_custom";
};
