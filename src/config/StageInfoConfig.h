#pragma once
// The table "stage_info".

#include "config/Config.h"
#include "config/items/StageInfoConfigItem.h"

class StageInfoConfig final : public ConfigTable<StageInfoConfig, StageInfoConfigItem> {
public:
    static constexpr const char* TABLE_NAME = "stage_info";
};
