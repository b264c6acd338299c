/*
 * Turns a material shortfall into whole packs, with the units and crystals they amount to.
 */
#include "config/ItemAutoSupplyConfig.h"

#include <cstdint>

#include "config/ConfigMath.h"

std::optional<ItemAutoSupplyConfig::Supply> ItemAutoSupplyConfig::getSupply(int itemId, int shortfall) const {
    const ItemAutoSupplyConfigItem* row = getItemByConfigId(itemId);
    if (row == nullptr) return std::nullopt;
    Supply supply;
    // Returning the zero-filled supply here also keeps a zero divisor out of the division below.
    if (row->getNum() <= 0 || shortfall <= 0) return supply;
    // Rounds up in 64 bits, so the sum cannot overflow: shortfall 25 with num 10 gives 34 / 10 = 3
    // packs, thus 30 units.
    const std::int64_t packs = (std::int64_t{shortfall} + row->getNum() - 1) / row->getNum();
    supply.packs = saturateToInt(packs);
    supply.units = saturateToInt(packs * row->getNum());
    supply.crystals = saturateToInt(packs * row->getCrystal());
    return supply;
}
