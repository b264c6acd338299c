#pragma once
// The table "vip_rank".

#include "config/Config.h"
#include "config/items/VipRankConfigItem.h"

class VipRankConfig final : public ConfigTable<VipRankConfig, VipRankConfigItem> {
public:
    static constexpr const char* TABLE_NAME = "vip_rank";

    // The last level of the unbroken run 0, 1, 2, ... that has rows; -1 when level 0 has none.
    int getMaxLevel() const;
    // The row of the level; for a level without a row, the row of the highest level below it,
    // else the lowest row. Null only for an empty table.
    const VipRankConfigItem* getRowAtMost(int level) const;
};
