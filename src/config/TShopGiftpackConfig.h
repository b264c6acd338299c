/*
 * Derives a table of TShopGiftpackConfigItem rows from ConfigTable, adding the table name and
 * nothing else.
 */
#pragma once
// The table "t_shop_giftpack".

#include "config/Config.h"
#include "config/items/TShopGiftpackConfigItem.h"

class TShopGiftpackConfig final : public ConfigTable<TShopGiftpackConfig, TShopGiftpackConfigItem> {
public:
    static constexpr const char* TABLE_NAME = "t_shop_giftpack";
};
