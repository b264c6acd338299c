/*
 * Pairs WeaponEvolvePlusConfigItem with its own table name, apart from the rows of
 * WeaponEvolveConfig.
 */
#pragma once
// The table "weapon_evolve_plus".

#include "config/Config.h"
#include "config/items/WeaponEvolvePlusConfigItem.h"

class WeaponEvolvePlusConfig final : public ConfigTable<WeaponEvolvePlusConfig, WeaponEvolvePlusConfigItem> {
public:
    static constexpr const char* TABLE_NAME = "weapon_evolve_plus";
};
