#pragma once
// The table "sign_reward".

#include <optional>
#include <vector>

#include "config/Config.h"
#include "config/ConfigLists.h"
#include "config/items/SignRewardConfigItem.h"

class SignRewardConfig final : public ConfigTable<SignRewardConfig, SignRewardConfigItem> {
public:
    static constexpr const char* TABLE_NAME = "sign_reward";

    // The cycle that a saved cycle number names: itself when rows carry it, else cycle 1.
    int resolveCycle(int cycle) const;
    // The entries of a cycle: for each of its rows in table order the pairs (day1, num1) to
    // (day7, num7); every pair is an entry, also one whose count is 0.
    std::vector<ConfigItemPair> getEntries(int cycle) const;
    // Entry k (from 1) of a cycle: day ((k - 1) mod 7) + 1 of its ((k - 1) div 7) + 1-th row.
    std::optional<ConfigItemPair> getEntry(int cycle, int entry) const;
};
