#pragma once
// The table "cube_upgrade".

#include "config/Config.h"
#include "config/items/CubeUpgradeConfigItem.h"

class CubeUpgradeConfig final : public ConfigTable<CubeUpgradeConfig, CubeUpgradeConfigItem> {
public:
    static constexpr const char* TABLE_NAME = "cube_upgrade";
};
