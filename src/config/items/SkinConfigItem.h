#pragma once
// Row of the table "skin".

#include "config/items/ConfigItem.h"

#define SKIN_CONFIG_ITEM_KEYS(KEY)                   \
    KEY(BOX_ID, "box_id", Int, BoxId)                \
    KEY(ANTI_BOSS, "anti_boss", Int, AntiBoss)       \
    KEY(RELOAD, "reload", Int, Reload)               \
    KEY(PRICE, "price", Int, Price)                  \
    KEY(ATK, "atk", Int, Atk)                        \
    KEY(ANTI_STRONG, "anti_strong", Int, AntiStrong) \
    KEY(WEAPON_TYPE, "weapon_type", Int, WeaponType) \
    KEY(ANTI_SPEED, "anti_speed", Int, AntiSpeed)    \
    KEY(CRITICAL, "critical", Int, Critical)         \
    KEY(ANTI_NORMAL, "anti_normal", Int, AntiNormal) \
    KEY(CONFIG_ID, "print", Int, ConfigId)           \
    KEY(MODEL, "model", Int, Model)                  \
    KEY(SPD, "spd", Int, Spd)                        \
    KEY(CRI_DMG, "cri_dmg", Int, CriDmg)             \
    KEY(AMMO, "ammo", Int, Ammo)

QV_CONFIG_ITEM(SkinConfigItem, SKIN_CONFIG_ITEM_KEYS);
