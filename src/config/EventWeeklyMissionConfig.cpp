/*
 * Pairs up the list columns of a mission row and searches the rows by week, with the config id as
 * the week number.
 */
#include "config/EventWeeklyMissionConfig.h"

#include <algorithm>
#include <limits>

std::vector<ConfigItemPair> EventWeeklyMissionConfig::getSteps(const EventWeeklyMissionConfigItem& row) {
    const std::vector<int> targets = splitConfigList(row.getNum());
    const std::vector<int> rewards = splitConfigList(row.getReward());
    std::vector<ConfigItemPair> steps;
    // Stopping at the shorter list keeps both indexes in range: 3 targets and 2 rewards give 2
    // steps.
    for (std::size_t i = 0; i < std::min(targets.size(), rewards.size()); ++i)
        steps.emplace_back(targets[i], rewards[i]);
    return steps;
}

const EventWeeklyMissionConfigItem* EventWeeklyMissionConfig::getMission(int week, int missionType) const {
    for (const EventWeeklyMissionConfigItem* row : rows)
        if (row->getConfigId() == week && row->getMissionType() == missionType) return row;
    return nullptr;
}

int EventWeeklyMissionConfig::getNextWeek(int week) const {
    // The limit test comes first because week + 1 would overflow at the largest int.
    if (week < std::numeric_limits<int>::max() && getItemByConfigId(week + 1) != nullptr) return week + 1;
    return rows.empty() ? 0 : rows.front()->getConfigId();
}
