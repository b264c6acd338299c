#pragma once
// The table "shop_giftpack".

#include "config/Config.h"
#include "config/items/ShopGiftpackConfigItem.h"

class ShopGiftpackConfig final : public ConfigTable<ShopGiftpackConfig, ShopGiftpackConfigItem> {
public:
    static constexpr const char* TABLE_NAME = "shop_giftpack";
};
