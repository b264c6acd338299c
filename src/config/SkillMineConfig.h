#pragma once
// A table of the same shape that no document names and nothing registers.

#include "config/Config.h"
#include "config/items/SkillMineConfigItem.h"

class SkillMineConfig final : public ConfigTable<SkillMineConfig, SkillMineConfigItem> {};
