#pragma once
// The table "achievement".

#include "config/Config.h"
#include "config/items/AchievementConfigItem.h"

class AchievementConfig final : public ConfigTable<AchievementConfig, AchievementConfigItem> {
public:
    static constexpr const char* TABLE_NAME = "achievement";
};
