#pragma once
// Row of the table "t_event_weekly_mission".

#include "config/items/ConfigItem.h"

#define TEVENT_WEEKLY_MISSION_CONFIG_ITEM_KEYS(KEY) \
    KEY(CONFIG_ID, "mission_id", Int, ConfigId)     \
    KEY(DES, "des", Text, Des)                      \
    KEY(NAME, "name", Text, Name)

QV_CONFIG_ITEM(TEventWeeklyMissionConfigItem, TEVENT_WEEKLY_MISSION_CONFIG_ITEM_KEYS);
