/*
 * Generates a row class identified by mission_id; normal_monster stays text, while custom_id,
 * scene_id and reward_id are plain ints that parse does not check against other tables.
 */
#pragma once
// Row of the table "mission_info".

#include "config/items/ConfigItem.h"

#define MISSION_INFO_CONFIG_ITEM_KEYS(KEY)                     \
    KEY(NORMAL_MONSTER, "normal_monster", Text, NormalMonster) \
    KEY(CUSTOM_ID, "custom_id", Int, CustomId)                 \
    KEY(MISSION_TYPE, "mission_type", Int, MissionType)        \
    KEY(CONFIG_ID, "mission_id", Int, ConfigId)                \
    KEY(PLAYER_EXP, "player_exp", Int, PlayerExp)              \
    KEY(SCENE_ID, "scene_id", Int, SceneId)                    \
    KEY(REWARD_ID, "reward_id", Int, RewardId)

QV_CONFIG_ITEM(MissionInfoConfigItem, MISSION_INFO_CONFIG_ITEM_KEYS);
