#pragma once
// The table "battle_season_reward".

#include "config/Config.h"
#include "config/items/BattleSeasonRewardConfigItem.h"

class BattleSeasonRewardConfig final : public ConfigTable<BattleSeasonRewardConfig, BattleSeasonRewardConfigItem> {
public:
    static constexpr const char* TABLE_NAME = "battle_season_reward";
};
