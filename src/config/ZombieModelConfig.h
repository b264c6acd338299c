/*
 * Ties the zombie_model row class to the shared table base, adding just the table's name.
 */
#pragma once
// The table "zombie_model".

#include "config/Config.h"
#include "config/items/ZombieModelConfigItem.h"

class ZombieModelConfig final : public ConfigTable<ZombieModelConfig, ZombieModelConfigItem> {
public:
    static constexpr const char* TABLE_NAME = "zombie_model";
};
