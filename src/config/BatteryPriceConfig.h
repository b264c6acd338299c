#pragma once
// The table "battery_price".

#include "config/Config.h"
#include "config/items/BatteryPriceConfigItem.h"

class BatteryPriceConfig final : public ConfigTable<BatteryPriceConfig, BatteryPriceConfigItem> {
public:
    static constexpr const char* TABLE_NAME = "battery_price";

    // The row that prices the next purchase: ordinal purchases made + 1, capped at the number of rows;
    // null when no row carries that ordinal.
    const BatteryPriceConfigItem* getItemForPurchase(int purchasesMade) const;
};
