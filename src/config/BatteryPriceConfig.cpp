/*
 * Prices purchases by using their ordinal as a config id.
 */
#include "config/BatteryPriceConfig.h"

#include <algorithm>
#include <cstdint>

const BatteryPriceConfigItem* BatteryPriceConfig::getItemForPurchase(int purchasesMade) const {
    if (rows.empty()) return nullptr;
    // The 64-bit sum cannot overflow; negative counts become ordinal 1.
    const std::int64_t ordinal = std::max<std::int64_t>(std::int64_t{purchasesMade} + 1, 1);
    return getItemByConfigId(static_cast<int>(std::min<std::int64_t>(ordinal, static_cast<std::int64_t>(rows.size()))));
}
