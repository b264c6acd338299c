/*
 * Relies on the inherited template for its rows and instance; only the name is set here.
 */
#pragma once
// The table "combat_survive".

#include "config/Config.h"
#include "config/items/CombatSurviveConfigItem.h"

class CombatSurviveConfig final : public ConfigTable<CombatSurviveConfig, CombatSurviveConfigItem> {
public:
    static constexpr const char* TABLE_NAME = "combat_survive";
};
