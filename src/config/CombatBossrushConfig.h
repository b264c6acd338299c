#pragma once
// The table "combat_bossrush".

#include "config/Config.h"
#include "config/items/CombatBossrushConfigItem.h"

class CombatBossrushConfig final : public ConfigTable<CombatBossrushConfig, CombatBossrushConfigItem> {
public:
    static constexpr const char* TABLE_NAME = "combat_bossrush";
};
