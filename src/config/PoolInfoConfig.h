/*
 * Declares a named ConfigTable of PoolInfoConfigItem rows without any added behaviour.
 */
#pragma once
// The table "pool_info".

#include "config/Config.h"
#include "config/items/PoolInfoConfigItem.h"

class PoolInfoConfig final : public ConfigTable<PoolInfoConfig, PoolInfoConfigItem> {
public:
    static constexpr const char* TABLE_NAME = "pool_info";
};
