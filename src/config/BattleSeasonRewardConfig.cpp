/*
 * Cycles through the reward sets season by season and finds a placement's step in the chosen set.
 * A placement beyond the last rank gets an empty list.
 */
#include "config/BattleSeasonRewardConfig.h"

#include <algorithm>

#include "config/ConfigRanks.h"

std::vector<const BattleSeasonRewardConfigItem*> BattleSeasonRewardConfig::getRewardSet(int season) const {
    int sets = 0;
    for (const BattleSeasonRewardConfigItem* row : rows) sets = std::max(sets, row->getConfigId());
    if (sets <= 0) return {};
    // Adding sets keeps negative seasons in range: with 3 sets, season -1 gives turn 2.
    const int turn = ((season % sets) + sets) % sets;
    return sortedByRank(getItemsByConfigId(turn + 1));
}

std::vector<ConfigItemPair> BattleSeasonRewardConfig::getRewardItems(int season, int placement) const {
    const BattleSeasonRewardConfigItem* step = ladderStepFor(getRewardSet(season), placement);
    return step != nullptr ? getItems(*step) : std::vector<ConfigItemPair>{};
}
