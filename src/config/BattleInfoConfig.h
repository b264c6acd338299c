#pragma once
// The table "battle_info".

#include "config/Config.h"
#include "config/items/BattleInfoConfigItem.h"

class BattleInfoConfig final : public ConfigTable<BattleInfoConfig, BattleInfoConfigItem> {
public:
    static constexpr const char* TABLE_NAME = "battle_info";
};
