/*
 * Instantiates ConfigTable for MineInfoConfigItem rows and adds nothing but the name.
 */
#pragma once
// The table "mine_info".

#include "config/Config.h"
#include "config/items/MineInfoConfigItem.h"

class MineInfoConfig final : public ConfigTable<MineInfoConfig, MineInfoConfigItem> {
public:
    static constexpr const char* TABLE_NAME = "mine_info";
};
