#pragma once
// The table "skill_starup".

#include "config/Config.h"
#include "config/items/SkillStarupConfigItem.h"

class SkillStarupConfig final : public ConfigTable<SkillStarupConfig, SkillStarupConfigItem> {
public:
    static constexpr const char* TABLE_NAME = "skill_starup";
};
