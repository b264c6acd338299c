/*
 * Generates the combat_survive row class, identified by battle_id, whose coin_rate, time_rate and
 * hp_growth_sec are floats beside int fields.
 */
#pragma once
// Row of the table "combat_survive".

#include "config/items/ConfigItem.h"

// Attack_rate is an int here but a float in BattleInfoConfigItem, so the two getAttackRate getters
// return different types and code shared between the rows must allow for both.
#define COMBAT_SURVIVE_CONFIG_ITEM_KEYS(KEY)                        \
    KEY(ATTACK_RATE, "attack_rate", Int, AttackRate)                \
    KEY(COIN_RATE, "coin_rate", Float, CoinRate)                    \
    KEY(TIME_RATE, "time_rate", Float, TimeRate)                    \
    KEY(MISSION, "mission", Int, Mission)                           \
    KEY(ZOMBIE_SEC, "zombie_sec", Int, ZombieSec)                   \
    KEY(SCORE_BASE, "score_base", Int, ScoreBase)                   \
    KEY(HP_GROWTH_SEC, "hp_growth_sec", Float, HpGrowthSec)         \
    KEY(TIME_SEC, "time_sec", Int, TimeSec)                         \
    KEY(HP_RATE, "hp_rate", Int, HpRate)                            \
    KEY(FORMATION_AMOUNT, "formation_amount", Int, FormationAmount) \
    KEY(CONFIG_ID, "battle_id", Int, ConfigId)

QV_CONFIG_ITEM(CombatSurviveConfigItem, COMBAT_SURVIVE_CONFIG_ITEM_KEYS);
