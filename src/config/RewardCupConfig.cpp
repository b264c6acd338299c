/*
 * Sorts the rows of a cup type by rank, then picks the step for a position: with ranks 1, 3 and
 * 10, position 2 gets the rank 3 tier.
 */
#include "config/RewardCupConfig.h"

#include "config/ConfigRanks.h"

std::vector<const RewardCupConfigItem*> RewardCupConfig::getTiers(int cupType) const {
    return sortedByRank(getItemsByConfigId(cupType));
}

std::vector<ConfigItemPair> RewardCupConfig::getRewardItems(int cupType, int position) const {
    const RewardCupConfigItem* tier = ladderStepFor(getTiers(cupType), position);
    return tier != nullptr ? getItems(*tier) : std::vector<ConfigItemPair>{};
}
