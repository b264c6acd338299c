#pragma once
// The table "sign_reward".

#include "config/Config.h"
#include "config/items/SignRewardConfigItem.h"

class SignRewardConfig final : public ConfigTable<SignRewardConfig, SignRewardConfigItem> {
public:
    static constexpr const char* TABLE_NAME = "sign_reward";
};
