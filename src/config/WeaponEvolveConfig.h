/*
 * Gives ConfigTable the WeaponEvolveConfigItem row type; WeaponEvolvePlusConfig has its own rows.
 */
#pragma once
// The table "weapon_evolve".

#include "config/Config.h"
#include "config/items/WeaponEvolveConfigItem.h"

class WeaponEvolveConfig final : public ConfigTable<WeaponEvolveConfig, WeaponEvolveConfigItem> {
public:
    static constexpr const char* TABLE_NAME = "weapon_evolve";
};
