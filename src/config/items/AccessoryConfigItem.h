/*
 * Generates the accessory row class: id, type, factory and rank are ints, while the stat values
 * stay text, so a caller that needs numbers has to parse them.
 */
#pragma once
// Row of the table "accessory".

#include "config/items/ConfigItem.h"

// Entry order sets both the order dump writes and the column parse tries first: after accessory_id
// it expects anti_boss.
#define ACCESSORY_CONFIG_ITEM_KEYS(KEY)               \
    KEY(CONFIG_ID, "accessory_id", Int, ConfigId)     \
    KEY(ANTI_BOSS, "anti_boss", Text, AntiBoss)       \
    KEY(TYPE, "type", Int, Type)                      \
    KEY(CRI_DMG, "cri_dmg", Text, CriDmg)             \
    KEY(FACTORY, "factory", Int, Factory)             \
    KEY(RANK, "rank", Int, Rank)                      \
    KEY(ATK, "atk", Text, Atk)                        \
    KEY(RELOAD, "reload", Text, Reload)               \
    KEY(ANTI_SPEED, "anti_speed", Text, AntiSpeed)    \
    KEY(CRITICAL, "critical", Text, Critical)         \
    KEY(ANTI_NORMAL, "anti_normal", Text, AntiNormal) \
    KEY(SPD, "spd", Text, Spd)                        \
    KEY(ANTI_STRONG, "anti_strong", Text, AntiStrong) \
    KEY(AMMO, "ammo", Text, Ammo)

QV_CONFIG_ITEM(AccessoryConfigItem, ACCESSORY_CONFIG_ITEM_KEYS);
