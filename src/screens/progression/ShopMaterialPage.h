#pragma once
// The shop's second page: the materials of "shop_item" sold for crystals, three to a row, in
// table order; a cell's button opens the buy popup.

#include "screens/progression/ShopGridPage.h"

class ShopMaterialPage : public ShopGridPage {
public:
    static ShopMaterialPage* createWithSize(const engine::Size& size);
    bool init(const engine::Size& size);
};
