#pragma once
// Row of the table "weapon_evolve_plus".

#include "config/items/ConfigItem.h"

#define WEAPON_EVOLVE_PLUS_CONFIG_ITEM_KEYS(KEY)        \
    KEY(CONFIG_ID, "weapon_id", Int, ConfigId)          \
    KEY(CRI_DMG, "cri_dmg", Int, CriDmg)                \
    KEY(ATK, "atk", Int, Atk)                           \
    KEY(ENVOLVE_COST, "envolve_cost", Int, EnvolveCost) \
    KEY(ANTI_SPEED, "anti_speed", Int, AntiSpeed)       \
    KEY(CRITICAL, "critical", Int, Critical)            \
    KEY(ANTI_NORMAL, "anti_normal", Int, AntiNormal)    \
    KEY(ANTI_BOSS, "anti_boss", Int, AntiBoss)          \
    KEY(ENVOLVE_ITEM, "envolve_item", Int, EnvolveItem) \
    KEY(SPD, "spd", Int, Spd)                           \
    KEY(ANTI_STRONG, "anti_strong", Int, AntiStrong)    \
    KEY(MAX_PLUS, "max_plus", Int, MaxPlus)

QV_CONFIG_ITEM(WeaponEvolvePlusConfigItem, WEAPON_EVOLVE_PLUS_CONFIG_ITEM_KEYS);
