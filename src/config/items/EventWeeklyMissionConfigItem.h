/*
 * Generates a row class identified by week; num and reward are kept as text, unlike mission_type,
 * so they reach the caller unparsed.
 */
#pragma once
// Row of the table "event_weekly_mission".

#include "config/items/ConfigItem.h"

#define EVENT_WEEKLY_MISSION_CONFIG_ITEM_KEYS(KEY)      \
    KEY(CONFIG_ID, "week", Int, ConfigId)               \
    KEY(NUM, "num", Text, Num)                          \
    KEY(MISSION_TYPE, "mission_type", Int, MissionType) \
    KEY(REWARD, "reward", Text, Reward)

QV_CONFIG_ITEM(EventWeeklyMissionConfigItem, EVENT_WEEKLY_MISSION_CONFIG_ITEM_KEYS);
