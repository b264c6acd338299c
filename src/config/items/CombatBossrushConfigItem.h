/*
 * Generates an all-int row class identified by wave; custom_id takes no part in isSameKey, so wave
 * 3 of two different custom_id values counts as the same key.
 */
#pragma once
// Row of the table "combat_bossrush".

#include "config/items/ConfigItem.h"

#define COMBAT_BOSSRUSH_CONFIG_ITEM_KEYS(KEY)  \
    KEY(CUSTOM_ID, "custom_id", Int, CustomId) \
    KEY(CONFIG_ID, "wave", Int, ConfigId)      \
    KEY(ITEM_NUM, "item_num", Int, ItemNum)    \
    KEY(ITEM_ID, "item_id", Int, ItemId)       \
    KEY(HP_RATE, "hp_rate", Int, HpRate)       \
    KEY(ATK_RATE, "atk_rate", Int, AtkRate)

QV_CONFIG_ITEM(CombatBossrushConfigItem, COMBAT_BOSSRUSH_CONFIG_ITEM_KEYS);
