#pragma once
// The table "gift_research".

#include <vector>

#include "config/Config.h"
#include "config/ConfigLists.h"
#include "config/items/GiftResearchConfigItem.h"

class GiftResearchConfig final : public ConfigTable<GiftResearchConfig, GiftResearchConfigItem> {
public:
    static constexpr const char* TABLE_NAME = "gift_research";

    // The row's pairs (item1, num1) to (item4, num4) in that order, without the pairs whose count is 0.
    static std::vector<ConfigItemPair> getItems(const GiftResearchConfigItem& row) { return itemNumPairs(row); }
    // The first pack whose "star" equals the star; null when none.
    const GiftResearchConfigItem* getItemForStar(int star) const;
};
