#pragma once
// A price: an amount of one currency plus further goods. Each manager keeps one and refills it on
// every cost query; callers copy what they keep.

#include "document/ItemAmount.h"

struct BaseCost {
    // Material id of the price (101 coins, 100 crystals); 0 where a manager leaves it unset.
    int currency = 0;
    int amount = 0;
    ItemAmounts items;

    // Back to an empty price in the currency.
    void reset(int currencyId) {
        currency = currencyId;
        amount = 0;
        items.clear();
    }
};
