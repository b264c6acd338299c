/*
 * Declares a table with no lookups of its own beyond the inherited search by id.
 */
#pragma once
// The table "combat_info".

#include "config/Config.h"
#include "config/items/CombatInfoConfigItem.h"

class CombatInfoConfig final : public ConfigTable<CombatInfoConfig, CombatInfoConfigItem> {
public:
    static constexpr const char* TABLE_NAME = "combat_info";
};
