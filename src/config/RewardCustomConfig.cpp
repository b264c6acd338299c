/*
 * Resolves a reward id to its row, then lets getItems build the pairs.
 */
#include "config/RewardCustomConfig.h"

std::vector<ConfigItemPair> RewardCustomConfig::getRewardItems(int rewardId) const {
    const RewardCustomConfigItem* row = getItemByConfigId(rewardId);
    return row != nullptr ? getItems(*row) : std::vector<ConfigItemPair>{};
}
