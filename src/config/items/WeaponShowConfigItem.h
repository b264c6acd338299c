#pragma once
// Row class that no table registers.

#include "config/items/ConfigItem.h"

#define WEAPON_SHOW_CONFIG_ITEM_KEYS(KEY)                   \
    KEY(SKILL_PASSIVE, "skill_passive", Text, SkillPassive) \
    KEY(SKILL_ACTIVE, "skill_active", Int, SkillActive)     \
    KEY(CONFIG_ID, "weapon_id", Int, ConfigId)

QV_CONFIG_ITEM(WeaponShowConfigItem, WEAPON_SHOW_CONFIG_ITEM_KEYS);
