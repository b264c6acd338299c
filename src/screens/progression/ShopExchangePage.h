#pragma once
// The shop's exchange page: a band of weapon tabs over a grid of the selected weapon's exchange
// offers (offers of kind 0 show under every tab). A locked weapon's tab is grey and cannot be chosen.

#include <vector>

#include "screens/progression/ShopGridPage.h"

namespace engine {
class LayerColor;
}
class TabCtrl;

class ShopExchangePage : public ShopGridPage {
public:
    static constexpr float CELL_WIDTH = 302;

    static ShopExchangePage* createWithSize(const engine::Size& size);
    bool init(const engine::Size& size);
    // Rebuilds the offers of the selected tab.
    void updateData();
    bool onTabVerify(int index);

    // 4 for a page wider than 1318, else 3; the spacing that spreads them.
    static int columnsFor(float width);
    static int spacingFor(float width);

    TabCtrl* getTabBar() const { return tabs_; }
    const std::vector<int>& getWeapons() const { return weapons_; }

private:
    bool initItems();

    engine::LayerColor* band_ = nullptr;
    TabCtrl* tabs_ = nullptr;
    std::vector<int> weapons_;
};
