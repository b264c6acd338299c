#pragma once
// Row of the table "weapon".

#include "config/items/ConfigItem.h"

#define WEAPON_CONFIG_ITEM_KEYS(KEY)                    \
    KEY(CONFIG_ID, "weapon_id", Int, ConfigId)          \
    KEY(ANTI_SPEED, "anti_speed", Int, AntiSpeed)       \
    KEY(SKIN, "skin", Int, Skin)                        \
    KEY(ATK_GROWTH, "atk_growth", Int, AtkGrowth)       \
    KEY(SPD, "spd", Int, Spd)                           \
    KEY(MAX_STAR, "max_star", Int, MaxStar)             \
    KEY(CRITICAL, "critical", Int, Critical)            \
    KEY(ANTI_NORMAL, "anti_normal", Int, AntiNormal)    \
    KEY(MAX_LV, "max_lv", Int, MaxLv)                   \
    KEY(MODEL_ID, "model_id", Int, ModelId)             \
    KEY(CUBE, "cube", Int, Cube)                        \
    KEY(SPECIAL_1, "special_1", Int, Special1)          \
    KEY(ANTI_BOSS, "anti_boss", Int, AntiBoss)          \
    KEY(UNLOCK_PRICE, "unlock_price", Int, UnlockPrice) \
    KEY(SPECIAL_2, "special_2", Int, Special2)          \
    KEY(ACC_PACK_ID, "acc_pack_id", Int, AccPackId)     \
    KEY(ACCESSORY_4, "accessory_4", Int, Accessory4)    \
    KEY(ACCESSORY_1, "accessory_1", Int, Accessory1)    \
    KEY(ACCESSORY_2, "accessory_2", Int, Accessory2)    \
    KEY(ACCESSORY_3, "accessory_3", Int, Accessory3)    \
    KEY(CRI_DMG, "cri_dmg", Int, CriDmg)                \
    KEY(ATK, "atk", Int, Atk)                           \
    KEY(RELOAD, "reload", Int, Reload)                  \
    KEY(ACC_RANK, "acc_rank", Int, AccRank)             \
    KEY(ANTI_STRONG, "anti_strong", Int, AntiStrong)    \
    KEY(AMMO, "ammo", Int, Ammo)

QV_CONFIG_ITEM(WeaponConfigItem, WEAPON_CONFIG_ITEM_KEYS);
