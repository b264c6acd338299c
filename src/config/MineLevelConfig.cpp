/*
 * Counts upward from level 1 until an id is missing: ids 1, 2 and 4 give 2.
 */
#include "config/MineLevelConfig.h"

int MineLevelConfig::getMaxLevel() const {
    int level = 0;
    while (level < static_cast<int>(rows.size()) && getItemByConfigId(level + 1) != nullptr) ++level;
    return level;
}
