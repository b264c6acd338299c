#pragma once
// Row of the table "stage_info".

#include "config/items/ConfigItem.h"

#define STAGE_INFO_CONFIG_ITEM_KEYS(KEY)                             \
    KEY(SEARCH_MISSION, "search_mission", Text, SearchMission)       \
    KEY(BOSS_HARD, "boss_hard", Int, BossHard)                       \
    KEY(ATTACK_GROWTH, "attack_growth", Int, AttackGrowth)           \
    KEY(ENERGY_COST, "energy_cost", Int, EnergyCost)                 \
    KEY(MISSION_EXP, "mission_exp", Int, MissionExp)                 \
    KEY(BOSS_NIGHTMARE, "boss_nightmare", Int, BossNightmare)        \
    KEY(ZOMBIE_SEC, "zombie_sec", Int, ZombieSec)                    \
    KEY(HP_NORMAL, "hp_normal", Float, HpNormal)                     \
    KEY(HP_GROWTH, "hp_growth", Float, HpGrowth)                     \
    KEY(HP_GROWTH_NORMAL, "hp_growth_normal", Float, HpGrowthNormal) \
    KEY(ATTACK_RATE, "attack_rate", Int, AttackRate)                 \
    KEY(HP_NIGHTMARE, "hp_nightmare", Float, HpNightmare)            \
    KEY(BOSS_SEC, "boss_sec", Int, BossSec)                          \
    KEY(HP_GROWTH_HARD, "hp_growth_hard", Float, HpGrowthHard)       \
    KEY(NORMAL_MISSION, "normal_mission", Int, NormalMission)        \
    KEY(FORMATION_AMOUNT, "formation_amount", Int, FormationAmount)  \
    KEY(CONFIG_ID, "stage_id", Int, ConfigId)                        \
    KEY(PLAYER_EXP, "player_exp", Int, PlayerExp)                    \
    KEY(BOSS_MISSION, "boss_mission", Int, BossMission)              \
    KEY(MAP_CUBE_ID, "map_cube_id", Int, MapCubeId)                  \
    KEY(HP_HARD, "hp_hard", Float, HpHard)                           \
    KEY(HP_RATE, "hp_rate", Float, HpRate)                           \
    KEY(FORMATION_ID, "formation_id", Int, FormationId)              \
    KEY(HP_GROWTH_NIGHTMARE, "hp_growth_nightmare", Float, HpGrowthNightmare)

QV_CONFIG_ITEM(StageInfoConfigItem, STAGE_INFO_CONFIG_ITEM_KEYS);
