/*
 * Pairs TEventWeeklyMissionConfigItem with its table name, leaving all other behaviour to the
 * ConfigTable base.
 */
#pragma once
// The table "t_event_weekly_mission".

#include "config/Config.h"
#include "config/items/TEventWeeklyMissionConfigItem.h"

class TEventWeeklyMissionConfig final : public ConfigTable<TEventWeeklyMissionConfig, TEventWeeklyMissionConfigItem> {
public:
    static constexpr const char* TABLE_NAME = "t_event_weekly_mission";
};
