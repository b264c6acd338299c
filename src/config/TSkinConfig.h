/*
 * Builds on ConfigTable with TSkinConfigItem rows and a name.
 */
#pragma once
// The table "t_skin".

#include "config/Config.h"
#include "config/items/TSkinConfigItem.h"

class TSkinConfig final : public ConfigTable<TSkinConfig, TSkinConfigItem> {
public:
    static constexpr const char* TABLE_NAME = "t_skin";
};
