#pragma once
// The table "combat_bossrush".

#include <vector>

#include "config/Config.h"
#include "config/items/CombatBossrushConfigItem.h"

class CombatBossrushConfig final : public ConfigTable<CombatBossrushConfig, CombatBossrushConfigItem> {
public:
    static constexpr const char* TABLE_NAME = "combat_bossrush";

    // The row of a wave, the wave taken within 1 and the number of rows; null for an empty table.
    const CombatBossrushConfigItem* getWaveItem(int wave) const;
    // Every distinct "item_id" in table order: the possible rewards besides coins.
    std::vector<int> getRewardItemIds() const;
};
