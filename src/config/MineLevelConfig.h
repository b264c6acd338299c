#pragma once
// The table "mine_level".

#include "config/Config.h"
#include "config/items/MineLevelConfigItem.h"

class MineLevelConfig final : public ConfigTable<MineLevelConfig, MineLevelConfigItem> {
public:
    static constexpr const char* TABLE_NAME = "mine_level";

    // The length of the run of levels 1, 2, 3, ... present in the table, in any order.
    int getMaxLevel() const;
};
