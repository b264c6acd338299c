/*
 * Looks up boss waves by number, later waves reusing the last one, and collects the distinct
 * reward items.
 */
#include "config/CombatBossrushConfig.h"

#include <algorithm>

const CombatBossrushConfigItem* CombatBossrushConfig::getWaveItem(int wave) const {
    // std::clamp needs an upper bound of at least 1, so an empty table leaves first.
    if (rows.empty()) return nullptr;
    return getItemByConfigId(std::clamp(wave, 1, static_cast<int>(rows.size())));
}

std::vector<int> CombatBossrushConfig::getRewardItemIds() const {
    std::vector<int> ids;
    for (const CombatBossrushConfigItem* row : rows)
        if (std::find(ids.begin(), ids.end(), row->getItemId()) == ids.end()) ids.push_back(row->getItemId());
    return ids;
}
