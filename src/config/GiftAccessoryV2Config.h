#pragma once
// The table "gift_accessory_v2".

#include "config/Config.h"
#include "config/items/GiftAccessoryV2ConfigItem.h"

class GiftAccessoryV2Config final : public ConfigTable<GiftAccessoryV2Config, GiftAccessoryV2ConfigItem> {
public:
    static constexpr const char* TABLE_NAME = "gift_accessory_v2";
};
