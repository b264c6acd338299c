/*
 * Generates the battle_info row class, identified by battle_lv, with int fields apart from two
 * float rates; a member absent from the row leaves its field at 0.
 */
#pragma once
// Row of the table "battle_info".

#include "config/items/ConfigItem.h"

// Attack_rate and hp_growth_sec are floats, so they keep fractions, and dump writes them as the
// shortest text that reads back equal: 0.1 is written as 0.1.
#define BATTLE_INFO_CONFIG_ITEM_KEYS(KEY)                       \
    KEY(HP_GROWTH_FINAL, "hp_growth_final", Int, HpGrowthFinal) \
    KEY(ATTACK_RATE, "attack_rate", Float, AttackRate)          \
    KEY(LV_UP_TIME, "lv_up_time", Int, LvUpTime)                \
    KEY(FIX_PARAM, "fix_param", Int, FixParam)                  \
    KEY(MIN_CUP, "min_cup", Int, MinCup)                        \
    KEY(MAX_CUP, "max_cup", Int, MaxCup)                        \
    KEY(HP_GROWTH_SEC, "hp_growth_sec", Float, HpGrowthSec)     \
    KEY(MISSION, "mission", Int, Mission)                       \
    KEY(ZOMBIE_SEC, "zombie_sec", Int, ZombieSec)               \
    KEY(CONFIG_ID, "battle_lv", Int, ConfigId)                  \
    KEY(START_CUP, "start_cup", Int, StartCup)                  \
    KEY(BASE_TIME, "base_time", Int, BaseTime)                  \
    KEY(HP_RATE, "hp_rate", Int, HpRate)                        \
    KEY(FORMATION_AMOUNT, "formation_amount", Int, FormationAmount)

QV_CONFIG_ITEM(BattleInfoConfigItem, BATTLE_INFO_CONFIG_ITEM_KEYS);
