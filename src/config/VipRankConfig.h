#pragma once
// The table "vip_rank".

#include "config/Config.h"
#include "config/items/VipRankConfigItem.h"

class VipRankConfig final : public ConfigTable<VipRankConfig, VipRankConfigItem> {
public:
    static constexpr const char* TABLE_NAME = "vip_rank";
};
