#pragma once
// The shop's gift-pack page: the crystal packs on offer for the player's honour and VIP levels,
// three to a row. Opening it marks every pack seen (the gift tab's red dot); every frame it
// refills the recovering packs. A pack sold out for good leaves the page on the next frame, so
// that the tapped cell is never released inside its own callback.

#include <vector>

#include "screens/progression/ShopGridPage.h"

class ShopGiftpackConfigItem;

class ShopPackPage : public ShopGridPage {
public:
    static ShopPackPage* createWithSize(const engine::Size& size);
    bool init(const engine::Size& size);
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    // Reloads the offer and rebuilds the cells.
    void updateData();
    void updateItemsNum();

    const std::vector<const ShopGiftpackConfigItem*>& getRows() const { return rows_; }

private:
    std::vector<const ShopGiftpackConfigItem*> rows_;
};
