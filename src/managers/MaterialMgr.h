#pragma once
// What a material id is, and the item lists that the cost and reward tables name.

#include <utility>

#include "document/ItemAmount.h"

class MaterialMgr {
public:
    static bool isAccessoryFragment(int id);
    static bool isCube(int id);
    static bool isSkin(int id);

    // The "item" row's "sell_price"; 0 without a row.
    static int getPrice(int id);
    // ("compose_item", "compose_cost") of the "item" row; (0, 0) without a row.
    static std::pair<int, int> getComposeOrDecompseData(int id);
    // The "item_custom" slots 1 to 4 without the empty ones; empty without a row.
    static ItemAmounts getCostItems(int customId);
    // The "reward_custom" slots 1 to 4 without the empty ones; empty without a row.
    static ItemAmounts getRewardItems(int rewardId);
};
