/*
 * Flattens the weekly rows of a cycle into one list and finds single entries in it by a number
 * that starts at 1.
 */
#include "config/SignRewardConfig.h"

int SignRewardConfig::resolveCycle(int cycle) const { return getItemByConfigId(cycle) != nullptr ? cycle : 1; }

std::vector<ConfigItemPair> SignRewardConfig::getEntries(int cycle) const {
    std::vector<ConfigItemPair> entries;
    // Each row adds exactly seven pairs, zero counts included, since dropping one would shift the
    // numbers of all later entries.
    for (const SignRewardConfigItem* week : getItemsByConfigId(cycle)) {
        entries.insert(entries.end(), {{week->getDay1(), week->getNum1()},
                                       {week->getDay2(), week->getNum2()},
                                       {week->getDay3(), week->getNum3()},
                                       {week->getDay4(), week->getNum4()},
                                       {week->getDay5(), week->getNum5()},
                                       {week->getDay6(), week->getNum6()},
                                       {week->getDay7(), week->getNum7()}});
    }
    return entries;
}

std::optional<ConfigItemPair> SignRewardConfig::getEntry(int cycle, int entry) const {
    const std::vector<ConfigItemPair> entries = getEntries(cycle);
    // The lower bound is tested before the cast, because a negative entry would become a huge
    // unsigned value. A cycle without entries fails the second test for every number.
    if (entry < 1 || static_cast<std::size_t>(entry) > entries.size()) return std::nullopt;
    // With two rows, entry 9 is index 8, which is day 2 of the second row.
    return entries[static_cast<std::size_t>(entry) - 1];
}
