#pragma once
// The table "skill_upgrade".

#include "config/ConfigTableKinds.h"
#include "config/items/SkillUpgradeConfigItem.h"

class SkillUpgradeConfig final : public LevelWindowConfigTable<SkillUpgradeConfig, SkillUpgradeConfigItem> {
public:
    static constexpr const char* TABLE_NAME = "skill_upgrade";

    // Coins of the upgrade from a level in the row's window: "coin" + "coin_growth" x (level - "start_lv").
    static int getUpgradeCoins(const SkillUpgradeConfigItem& row, int level) {
        return getWindowPrice(row, row.getCoin(), row.getCoinGrowth(), level);
    }
};
