#pragma once
// The table "reward_cup".

#include <vector>

#include "config/Config.h"
#include "config/ConfigLists.h"
#include "config/items/RewardCupConfigItem.h"

class RewardCupConfig final : public ConfigTable<RewardCupConfig, RewardCupConfigItem> {
public:
    static constexpr const char* TABLE_NAME = "reward_cup";

    // The row's pairs (item1, num1) to (item4, num4) in that order, without the pairs whose count is 0.
    static std::vector<ConfigItemPair> getItems(const RewardCupConfigItem& row) { return itemNumPairs(row); }
    // The tiers of a cup type sorted by "rank", ascending (rows of equal rank keep table order).
    std::vector<const RewardCupConfigItem*> getTiers(int cupType) const;
    // The goods of a finishing position (from 1): the first tier whose "rank" is at least the position;
    // empty after the last tier.
    std::vector<ConfigItemPair> getRewardItems(int cupType, int position) const;
};
