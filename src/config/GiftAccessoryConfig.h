#pragma once
// The table "gift_accessory".

#include "config/Config.h"
#include "config/items/GiftAccessoryConfigItem.h"

class GiftAccessoryConfig final : public ConfigTable<GiftAccessoryConfig, GiftAccessoryConfigItem> {
public:
    static constexpr const char* TABLE_NAME = "gift_accessory";
};
