/*
 * Answers level questions by row id instead of row position: one method probes ids upward from 0,
 * the other scans the rows once, so their order does not matter.
 */
#include "config/VipRankConfig.h"

// With ids 0, 1 and 3 the result is 1, since the probe for 2 fails. The size test comes first and
// ends the probing once as many levels as rows are found.
int VipRankConfig::getMaxLevel() const {
    int level = -1;
    while (level + 1 < static_cast<int>(rows.size()) && getItemByConfigId(level + 1) != nullptr) ++level;
    return level;
}

const VipRankConfigItem* VipRankConfig::getRowAtMost(int level) const {
    const VipRankConfigItem* below = nullptr;
    const VipRankConfigItem* lowest = nullptr;
    for (const VipRankConfigItem* row : rows) {
        const int rowLevel = row->getConfigId();
        if (rowLevel == level) return row;
        // Keeps the closest lower row: with ids 5, 0 and 2, level 4 gives 2, while level -1 leaves
        // this null and falls back to 0.
        if (rowLevel < level && (below == nullptr || rowLevel > below->getConfigId())) below = row;
        if (lowest == nullptr || rowLevel < lowest->getConfigId()) lowest = row;
    }
    return below != nullptr ? below : lowest;
}
