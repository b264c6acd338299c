#pragma once
// The table "item_auto_supply".

#include <optional>

#include "config/Config.h"
#include "config/items/ItemAutoSupplyConfigItem.h"

class ItemAutoSupplyConfig final : public ConfigTable<ItemAutoSupplyConfig, ItemAutoSupplyConfigItem> {
public:
    static constexpr const char* TABLE_NAME = "item_auto_supply";

    struct Supply {
        int packs = 0;     // ceil(shortfall / num)
        int units = 0;     // packs x num
        int crystals = 0;  // packs x crystal
    };
    // The packs that fill a shortfall of a material; nothing when no row supplies it. A row whose
    // "num" is 0 or below supplies nothing at no price.
    std::optional<Supply> getSupply(int itemId, int shortfall) const;
};
