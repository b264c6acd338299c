/*
 * Relies on ConfigTable for every operation on its SeasonCupInfoConfigItem rows, adding just the
 * name.
 */
#pragma once
// The table "season_cup_info".

#include "config/Config.h"
#include "config/items/SeasonCupInfoConfigItem.h"

class SeasonCupInfoConfig final : public ConfigTable<SeasonCupInfoConfig, SeasonCupInfoConfigItem> {
public:
    static constexpr const char* TABLE_NAME = "season_cup_info";
};
