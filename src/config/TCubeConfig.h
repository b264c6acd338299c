/*
 * Supplies only a row type and a name to ConfigTable.
 */
#pragma once
// The table "t_cube".

#include "config/Config.h"
#include "config/items/TCubeConfigItem.h"

class TCubeConfig final : public ConfigTable<TCubeConfig, TCubeConfigItem> {
public:
    static constexpr const char* TABLE_NAME = "t_cube";
};
