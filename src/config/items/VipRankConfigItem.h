#pragma once
// Row of the table "vip_rank".

#include "config/items/ConfigItem.h"

#define VIP_RANK_CONFIG_ITEM_KEYS(KEY)            \
    KEY(COMBAT_NUM, "combat_num", Int, CombatNum) \
    KEY(ORE_RATE, "ore_rate", Int, OreRate)       \
    KEY(CONFIG_ID, "level", Int, ConfigId)        \
    KEY(BATTERY, "battery", Int, Battery)         \
    KEY(ENERGY_MAX, "energy_max", Int, EnergyMax) \
    KEY(AUTO_ATK, "auto_atk", Int, AutoAtk)       \
    KEY(EXP, "exp", Int, Exp)

QV_CONFIG_ITEM(VipRankConfigItem, VIP_RANK_CONFIG_ITEM_KEYS);
