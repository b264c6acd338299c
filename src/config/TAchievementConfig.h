/*
 * Ties TAchievementConfigItem rows to their table name; it adds no methods itself.
 */
#pragma once
// The table "t_achievement".

#include "config/Config.h"
#include "config/items/TAchievementConfigItem.h"

class TAchievementConfig final : public ConfigTable<TAchievementConfig, TAchievementConfigItem> {
public:
    static constexpr const char* TABLE_NAME = "t_achievement";
};
