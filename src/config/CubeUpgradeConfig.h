#pragma once
// The table "cube_upgrade".

#include "config/Config.h"
#include "config/items/CubeUpgradeConfigItem.h"

class CubeUpgradeConfig final : public ConfigTable<CubeUpgradeConfig, CubeUpgradeConfigItem> {
public:
    static constexpr const char* TABLE_NAME = "cube_upgrade";

    // The highest cube level: the number of rows minus 1.
    int getMaxLevel() const;
    // Fragments of the unlock: "fragment" of the row of level 0; -1 when there is none.
    int getUnlockFragment() const;
};
