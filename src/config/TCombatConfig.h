/*
 * Passes itself and TCombatConfigItem to ConfigTable, and supplies the table name.
 */
#pragma once
// The table "t_combat".

#include "config/Config.h"
#include "config/items/TCombatConfigItem.h"

class TCombatConfig final : public ConfigTable<TCombatConfig, TCombatConfigItem> {
public:
    static constexpr const char* TABLE_NAME = "t_combat";
};
