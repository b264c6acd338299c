#pragma once
// The table "reward_custom".

#include "config/Config.h"
#include "config/items/RewardCustomConfigItem.h"

class RewardCustomConfig final : public ConfigTable<RewardCustomConfig, RewardCustomConfigItem> {
public:
    static constexpr const char* TABLE_NAME = "reward_custom";
};
