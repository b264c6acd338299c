#pragma once
// The table "reward_custom".

#include <vector>

#include "config/Config.h"
#include "config/ConfigLists.h"
#include "config/items/RewardCustomConfigItem.h"

class RewardCustomConfig final : public ConfigTable<RewardCustomConfig, RewardCustomConfigItem> {
public:
    static constexpr const char* TABLE_NAME = "reward_custom";

    // The row's pairs (item1, num1) to (item4, num4) in that order, without the pairs whose count is 0.
    static std::vector<ConfigItemPair> getItems(const RewardCustomConfigItem& row) { return itemNumPairs(row); }
    // The goods of a reward id (first row); empty when no row has the id.
    std::vector<ConfigItemPair> getRewardItems(int rewardId) const;
};
