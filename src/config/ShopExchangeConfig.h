#pragma once
// The table "shop_exchange".

#include <vector>

#include "config/Config.h"
#include "config/ConfigLists.h"
#include "config/items/ShopExchangeConfigItem.h"

class ShopExchangeConfig final : public ConfigTable<ShopExchangeConfig, ShopExchangeConfigItem> {
public:
    static constexpr const char* TABLE_NAME = "shop_exchange";

    // The cost pairs (item1, num1) to (item3, num3), without the pairs whose material id or count is 0.
    static std::vector<ConfigItemPair> getCostItems(const ShopExchangeConfigItem& row);
};
