#pragma once
// The table "shop_giftpack".

#include <vector>

#include "config/Config.h"
#include "config/ConfigLists.h"
#include "config/items/ShopGiftpackConfigItem.h"

class ShopGiftpackConfig final : public ConfigTable<ShopGiftpackConfig, ShopGiftpackConfigItem> {
public:
    static constexpr const char* TABLE_NAME = "shop_giftpack";

    // The row's pairs (item1, num1) to (item6, num6) in that order, without the pairs whose count is 0.
    static std::vector<ConfigItemPair> getItems(const ShopGiftpackConfigItem& row) { return itemNumPairs(row); }
};
