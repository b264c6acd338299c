/*
 * Builds on StarConfigTable; SkillConfig::getPower takes its star limit and growth rate from here.
 */
#pragma once
// The table "skill_starup".

#include "config/ConfigTableKinds.h"
#include "config/items/SkillStarupConfigItem.h"

class SkillStarupConfig final : public StarConfigTable<SkillStarupConfig, SkillStarupConfigItem> {
public:
    static constexpr const char* TABLE_NAME = "skill_starup";
};
