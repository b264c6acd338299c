#pragma once
// The table "skill_upgrade".

#include "config/Config.h"
#include "config/items/SkillUpgradeConfigItem.h"

class SkillUpgradeConfig final : public ConfigTable<SkillUpgradeConfig, SkillUpgradeConfigItem> {
public:
    static constexpr const char* TABLE_NAME = "skill_upgrade";
};
