#include "config/VipRankConfig.h"

int VipRankConfig::getMaxLevel() const {
    int level = -1;
    while (level + 1 < static_cast<int>(rows.size()) && getItemByConfigId(level + 1) != nullptr) ++level;
    return level;
}
