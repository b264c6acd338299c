/*
 * Passes RewardSpinConfigItem to ConfigTable as the row type and adds only the name.
 */
#pragma once
// The table "reward_spin".

#include "config/Config.h"
#include "config/items/RewardSpinConfigItem.h"

class RewardSpinConfig final : public ConfigTable<RewardSpinConfig, RewardSpinConfigItem> {
public:
    static constexpr const char* TABLE_NAME = "reward_spin";
};
