/*
 * Generates the cube row class, in which the id is an int and all other values stay text for the
 * caller to interpret.
 */
#pragma once
// Row of the table "cube".

#include "config/items/ConfigItem.h"

// The id is the second column, so a row that starts with cube misses the first guess, is found by
// the full key scan, and parsing then expects anti_boss.
#define CUBE_CONFIG_ITEM_KEYS(KEY)                    \
    KEY(SKILL_NUM, "skill_num", Text, SkillNum)       \
    KEY(CONFIG_ID, "cube", Int, ConfigId)             \
    KEY(ANTI_BOSS, "anti_boss", Text, AntiBoss)       \
    KEY(CRI_DMG, "cri_dmg", Text, CriDmg)             \
    KEY(ATK, "atk", Text, Atk)                        \
    KEY(RELOAD, "reload", Text, Reload)               \
    KEY(ANTI_SPEED, "anti_speed", Text, AntiSpeed)    \
    KEY(CRITICAL, "critical", Text, Critical)         \
    KEY(ANTI_NORMAL, "anti_normal", Text, AntiNormal) \
    KEY(ATK_EXTRA, "atk_extra", Text, AtkExtra)       \
    KEY(SPD, "spd", Text, Spd)                        \
    KEY(ANTI_STRONG, "anti_strong", Text, AntiStrong) \
    KEY(AMMO, "ammo", Text, Ammo)

QV_CONFIG_ITEM(CubeConfigItem, CUBE_CONFIG_ITEM_KEYS);
