#pragma once
// The table "reward_cup".

#include "config/Config.h"
#include "config/items/RewardCupConfigItem.h"

class RewardCupConfig final : public ConfigTable<RewardCupConfig, RewardCupConfigItem> {
public:
    static constexpr const char* TABLE_NAME = "reward_cup";
};
