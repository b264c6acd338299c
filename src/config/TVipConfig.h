/*
 * Uses TVipConfigItem for its rows; VipRankConfig is a separate table.
 */
#pragma once
// The table "t_vip".

#include "config/Config.h"
#include "config/items/TVipConfigItem.h"

class TVipConfig final : public ConfigTable<TVipConfig, TVipConfigItem> {
public:
    static constexpr const char* TABLE_NAME = "t_vip";
};
