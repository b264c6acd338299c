/*
 * Names a ConfigTable of PlayerRankConfigItem rows and defines no lookups of its own.
 */
#pragma once
// The table "player_rank".

#include "config/Config.h"
#include "config/items/PlayerRankConfigItem.h"

class PlayerRankConfig final : public ConfigTable<PlayerRankConfig, PlayerRankConfigItem> {
public:
    static constexpr const char* TABLE_NAME = "player_rank";
};
