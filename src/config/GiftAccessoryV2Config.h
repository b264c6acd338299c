#pragma once
// The table "gift_accessory_v2".

#include <vector>

#include "config/Config.h"
#include "config/ConfigLists.h"
#include "config/items/GiftAccessoryV2ConfigItem.h"

class GiftAccessoryV2Config final : public ConfigTable<GiftAccessoryV2Config, GiftAccessoryV2ConfigItem> {
public:
    static constexpr const char* TABLE_NAME = "gift_accessory_v2";

    // The row's pairs (item1, num1) to (item4, num4) in that order, without the pairs whose count is 0.
    static std::vector<ConfigItemPair> getItems(const GiftAccessoryV2ConfigItem& row) { return itemNumPairs(row); }
};
