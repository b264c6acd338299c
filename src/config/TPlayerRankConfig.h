/*
 * Specialises ConfigTable for TPlayerRankConfigItem; the table name is its own single member.
 */
#pragma once
// The table "t_player_rank".

#include "config/Config.h"
#include "config/items/TPlayerRankConfigItem.h"

class TPlayerRankConfig final : public ConfigTable<TPlayerRankConfig, TPlayerRankConfigItem> {
public:
    static constexpr const char* TABLE_NAME = "t_player_rank";
};
