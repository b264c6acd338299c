#pragma once
// The table "zombie_formation".

#include <vector>

#include "config/Config.h"
#include "config/items/ZombieFormationConfigItem.h"

class ZombieFormationConfig final : public ConfigTable<ZombieFormationConfig, ZombieFormationConfigItem> {
public:
    static constexpr const char* TABLE_NAME = "zombie_formation";

    // The entry times of "formation_time" in milliseconds, in list order (an element without a number is 0).
    static std::vector<int> getFormationTimesMs(const ZombieFormationConfigItem& formation);
};
