#pragma once
// The table "shop_exchange".

#include "config/Config.h"
#include "config/items/ShopExchangeConfigItem.h"

class ShopExchangeConfig final : public ConfigTable<ShopExchangeConfig, ShopExchangeConfigItem> {
public:
    static constexpr const char* TABLE_NAME = "shop_exchange";
};
