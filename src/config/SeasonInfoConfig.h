#pragma once
// The table "season_info".

#include "config/Config.h"
#include "config/items/SeasonInfoConfigItem.h"

class SeasonInfoConfig final : public ConfigTable<SeasonInfoConfig, SeasonInfoConfigItem> {
public:
    static constexpr const char* TABLE_NAME = "season_info";
};
