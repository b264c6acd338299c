#pragma once
// The table "season_info".

#include "config/Config.h"
#include "config/items/SeasonInfoConfigItem.h"

class SeasonInfoConfig final : public ConfigTable<SeasonInfoConfig, SeasonInfoConfigItem> {
public:
    static constexpr const char* TABLE_NAME = "season_info";

    // The cup of a ranking type in a season: "cup_type" of the last row of the season that carries
    // the type; -1 when none does.
    int getRankCup(int season, int rankType) const;
};
