/*
 * Gives ConfigTable its PoolBaseConfigItem row type and a name, with no further queries.
 */
#pragma once
// The table "pool_base".

#include "config/Config.h"
#include "config/items/PoolBaseConfigItem.h"

class PoolBaseConfig final : public ConfigTable<PoolBaseConfig, PoolBaseConfigItem> {
public:
    static constexpr const char* TABLE_NAME = "pool_base";
};
