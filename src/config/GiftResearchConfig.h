#pragma once
// The table "gift_research".

#include "config/Config.h"
#include "config/items/GiftResearchConfigItem.h"

class GiftResearchConfig final : public ConfigTable<GiftResearchConfig, GiftResearchConfigItem> {
public:
    static constexpr const char* TABLE_NAME = "gift_research";
};
