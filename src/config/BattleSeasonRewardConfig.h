#pragma once
// The table "battle_season_reward".

#include <vector>

#include "config/Config.h"
#include "config/ConfigLists.h"
#include "config/items/BattleSeasonRewardConfigItem.h"

class BattleSeasonRewardConfig final : public ConfigTable<BattleSeasonRewardConfig, BattleSeasonRewardConfigItem> {
public:
    static constexpr const char* TABLE_NAME = "battle_season_reward";

    // The row's pairs (item1, num1) to (item4, num4) in that order, without the pairs whose count is 0.
    static std::vector<ConfigItemPair> getItems(const BattleSeasonRewardConfigItem& row) { return itemNumPairs(row); }
    // The reward set that a championship season uses: the rows whose "season_id" is
    // (season mod M) + 1, M being the greatest "season_id", sorted by "rank" ascending. Empty when the
    // table holds no positive "season_id".
    std::vector<const BattleSeasonRewardConfigItem*> getRewardSet(int season) const;
    // The goods of a placement in a season: the first row of the set whose "rank" is at least it.
    std::vector<ConfigItemPair> getRewardItems(int season, int placement) const;
};
