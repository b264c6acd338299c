#pragma once
// The table "event_weekly_mission".

#include <vector>

#include "config/Config.h"
#include "config/ConfigLists.h"
#include "config/items/EventWeeklyMissionConfigItem.h"

class EventWeeklyMissionConfig final : public ConfigTable<EventWeeklyMissionConfig, EventWeeklyMissionConfigItem> {
public:
    static constexpr const char* TABLE_NAME = "event_weekly_mission";

    // The reward steps of a row as (progress target, reward id) pairs: position i of "num" with
    // position i of "reward"; steps beyond the shorter list are left out.
    static std::vector<ConfigItemPair> getSteps(const EventWeeklyMissionConfigItem& row);
    // The first row of the week with the mission type; null when none.
    const EventWeeklyMissionConfigItem* getMission(int week, int missionType) const;
    // The week after `week`: week + 1 when rows carry it, else the week of the first row (0 when empty).
    int getNextWeek(int week) const;
};
