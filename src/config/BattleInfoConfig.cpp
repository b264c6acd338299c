/*
 * Chooses a level row by cups and converts between battle time and cups with that row's numbers.
 * The conversions take the row by reference, so a null lookup result must be handled before
 * calling them.
 */
#include "config/BattleInfoConfig.h"

#include <algorithm>
#include <cstdint>

#include "config/ConfigMath.h"

const BattleInfoConfigItem* BattleInfoConfig::getItemForCups(int cups) const {
    const BattleInfoConfigItem* level = nullptr;
    for (const BattleInfoConfigItem* row : rows) {
        if (row->getStartCup() > cups) continue;
        if (level == nullptr || row->getStartCup() > level->getStartCup()) level = row;
    }
    return level;
}

int BattleInfoConfig::getCupChange(const BattleInfoConfigItem& level, int seconds, int cups, bool won) {
    const std::int64_t lead = std::int64_t{seconds} - level.getBaseTime() - cups;
    // With base_time 60, fix_param 10, 200 seconds and 100 cups, the lead is 40 and the change 4.
    std::int64_t change = level.getFixParam() != 0 ? lead / level.getFixParam() : 0;
    // A loss mirrors the bounds: min_cup 5 and max_cup 30 allow -30 to -5.
    const std::int64_t least = won ? level.getMinCup() : -std::int64_t{level.getMaxCup()};
    const std::int64_t most = won ? level.getMaxCup() : -std::int64_t{level.getMinCup()};
    // The upper bound first, then the lower one: a row whose bounds cross gives its lower bound.
    change = std::max(std::min(change, most), least);
    // At 1010 cups with start_cup 1000, a change of -30 becomes -10.
    if (std::int64_t{cups} + change < level.getStartCup()) change = std::int64_t{level.getStartCup()} - cups;
    return saturateToInt(change);
}

int BattleInfoConfig::getCupsForTime(const BattleInfoConfigItem& level, int seconds) {
    return saturateToInt(std::int64_t{std::max(level.getBaseTime(), seconds)} + level.getStartCup() -
                         level.getBaseTime());
}

int BattleInfoConfig::getTimeForCups(const BattleInfoConfigItem& level, int cups) {
    return saturateToInt(std::int64_t{std::max(level.getStartCup(), cups)} + level.getBaseTime() - level.getStartCup());
}
