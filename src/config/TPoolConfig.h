/*
 * Connects the TPoolConfigItem row type with its table name.
 */
#pragma once
// The table "t_pool".

#include "config/Config.h"
#include "config/items/TPoolConfigItem.h"

class TPoolConfig final : public ConfigTable<TPoolConfig, TPoolConfigItem> {
public:
    static constexpr const char* TABLE_NAME = "t_pool";
};
