#pragma once
// The table "mission_info".

#include <vector>

#include "config/Config.h"
#include "config/items/MissionInfoConfigItem.h"

class MissionInfoConfig final : public ConfigTable<MissionInfoConfig, MissionInfoConfigItem> {
public:
    static constexpr const char* TABLE_NAME = "mission_info";

    // The monster ids of "normal_monster".
    static std::vector<int> getNormalMonsters(const MissionInfoConfigItem& mission);
    // The battle background 1 to 6 of "scene_id"; any other value gives 1.
    static int getSceneIndex(const MissionInfoConfigItem& mission);
};
