#pragma once
// The shop's first page: the forever card, the month card and the crystal packs of
// "shop_purchase", three to a row, cards first.

#include "screens/progression/ShopGridPage.h"

class ShopCrystalPage : public ShopGridPage {
public:
    static constexpr float CELL_WIDTH = 350;
    static constexpr float GAP = 20;

    static ShopCrystalPage* createWithSize(const engine::Size& size);
    bool init(const engine::Size& size);
};
