/*
 * Generates an all-int row class identified by custom_id. Names are compared byte for byte, so
 * mosterid must stay spelled as the table's JSON spells it.
 */
#pragma once
// Row of the table "mission_custom".

#include "config/items/ConfigItem.h"

#define MISSION_CUSTOM_CONFIG_ITEM_KEYS(KEY)      \
    KEY(CONFIG_ID, "custom_id", Int, ConfigId)    \
    KEY(BOSS_PARAM, "boss_param", Int, BossParam) \
    KEY(START_TIME, "start_time", Int, StartTime) \
    KEY(BOSS_FLAG, "boss_flag", Int, BossFlag)    \
    KEY(MOSTERID, "mosterid", Int, Mosterid)      \
    KEY(QUANTITY, "quantity", Int, Quantity)

QV_CONFIG_ITEM(MissionCustomConfigItem, MISSION_CUSTOM_CONFIG_ITEM_KEYS);
