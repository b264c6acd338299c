/*
 * Joins TMissionConfigItem rows to a table name, with no lookups of its own.
 */
#pragma once
// The table "t_mission".

#include "config/Config.h"
#include "config/items/TMissionConfigItem.h"

class TMissionConfig final : public ConfigTable<TMissionConfig, TMissionConfigItem> {
public:
    static constexpr const char* TABLE_NAME = "t_mission";
};
