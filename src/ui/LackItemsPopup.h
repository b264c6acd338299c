#pragma once
// The shortage popup: offers to buy what an action lacks at once for crystals, rounded up to the
// whole packs of the item auto-supply table, and shows those packs and their total price.

#include "engine/base/Ref.h"
#include "ui/RewardPopup.h"

class PriceNode;

class LackItemsPopup : public RewardPopup {
public:
    LackItemsPopup() = default;
    ~LackItemsPopup() override;

    bool init() override;
    // The shortages (material id, missing count); the int is not used.
    void loadData(const ItemAmounts& shortages, int unused) override;
    void layout() override;
    // Closes without buying and without the callback.
    void onClose() override;
    void onEnter() override;
    void onExit() override;

    // The auto-fill button: buys when the player holds the price in crystals, else opens the top-up.
    void onSupplement();
    // Red while the player holds fewer crystals than the price.
    void updatePrice();

    ItemAmounts getPurchases() const;
    int getPrice() const;
    HighlightButton* getSupplementButton() const { return supplement_; }
    PriceNode* getPriceNode() const { return priceNode_; }

private:
    HighlightButton* supplement_ = nullptr;
    ItemAmounts purchases_;  // counts masked
    PriceNode* priceNode_ = nullptr;
    int price_ = 0;  // masked
    bool bought_ = false;
};
