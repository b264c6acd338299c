/*
 * Sets TSkillActiveConfigItem as the row type and names the table for ConfigTable.
 */
#pragma once
// The table "t_skill_active".

#include "config/Config.h"
#include "config/items/TSkillActiveConfigItem.h"

class TSkillActiveConfig final : public ConfigTable<TSkillActiveConfig, TSkillActiveConfigItem> {
public:
    static constexpr const char* TABLE_NAME = "t_skill_active";
};
