#pragma once
// The table "event_weekly_mission".

#include "config/Config.h"
#include "config/items/EventWeeklyMissionConfigItem.h"

class EventWeeklyMissionConfig final : public ConfigTable<EventWeeklyMissionConfig, EventWeeklyMissionConfigItem> {
public:
    static constexpr const char* TABLE_NAME = "event_weekly_mission";
};
