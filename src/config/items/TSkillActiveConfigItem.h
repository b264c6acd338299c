#pragma once
// Row of the table "t_skill_active".

#include "config/items/ConfigItem.h"

#define TSKILL_ACTIVE_CONFIG_ITEM_KEYS(KEY)   \
    KEY(CONFIG_ID, "skill_id", Int, ConfigId) \
    KEY(DES, "des", Text, Des)                \
    KEY(NAME, "name", Text, Name)

QV_CONFIG_ITEM(TSkillActiveConfigItem, TSKILL_ACTIVE_CONFIG_ITEM_KEYS);
