/*
 * Adds only a table name to ConfigTable, instantiated for CubeConfigItem rows.
 */
#pragma once
// The table "cube".

#include "config/Config.h"
#include "config/items/CubeConfigItem.h"

class CubeConfig final : public ConfigTable<CubeConfig, CubeConfigItem> {
public:
    static constexpr const char* TABLE_NAME = "cube";
};
