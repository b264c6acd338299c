#pragma once
// The table "zombie_formation".

#include "config/Config.h"
#include "config/items/ZombieFormationConfigItem.h"

class ZombieFormationConfig final : public ConfigTable<ZombieFormationConfig, ZombieFormationConfigItem> {
public:
    static constexpr const char* TABLE_NAME = "zombie_formation";
};
