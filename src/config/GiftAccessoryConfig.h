#pragma once
// The table "gift_accessory".

#include <vector>

#include "config/Config.h"
#include "config/ConfigLists.h"
#include "config/items/GiftAccessoryConfigItem.h"

class GiftAccessoryConfig final : public ConfigTable<GiftAccessoryConfig, GiftAccessoryConfigItem> {
public:
    static constexpr const char* TABLE_NAME = "gift_accessory";

    // The row's pairs (item1, num1) to (item4, num4) in that order, without the pairs whose count is 0.
    static std::vector<ConfigItemPair> getItems(const GiftAccessoryConfigItem& row) { return itemNumPairs(row); }
};
