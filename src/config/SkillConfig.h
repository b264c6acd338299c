#pragma once
// The table "skill".

#include "config/Config.h"
#include "config/items/SkillConfigItem.h"

class SkillConfig final : public ConfigTable<SkillConfig, SkillConfigItem> {
public:
    static constexpr const char* TABLE_NAME = "skill";
};
