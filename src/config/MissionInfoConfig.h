#pragma once
// The table "mission_info".

#include "config/Config.h"
#include "config/items/MissionInfoConfigItem.h"

class MissionInfoConfig final : public ConfigTable<MissionInfoConfig, MissionInfoConfigItem> {
public:
    static constexpr const char* TABLE_NAME = "mission_info";
};
