#pragma once
// The table "battery_price".

#include "config/Config.h"
#include "config/items/BatteryPriceConfigItem.h"

class BatteryPriceConfig final : public ConfigTable<BatteryPriceConfig, BatteryPriceConfigItem> {
public:
    static constexpr const char* TABLE_NAME = "battery_price";
};
