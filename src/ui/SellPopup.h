#pragma once
// Sell pieces of a material for coins, the amount chosen on a slider. Stays open for further sales.

#include "ui/CommonPopup.h"

class CommonItem;
class MineSlider;
class PriceNode;

class SellPopup : public CommonPopup {
public:
    // Auto-released, or null.
    static SellPopup* create(int materialId, int owned);
    SellPopup(int materialId, int owned) : materialId_(materialId), owned_(owned) {}
    ~SellPopup() override;

    bool init() override;
    void layout() override;
    void onEnter() override;
    void onExit() override;
    void updateData();
    void updateNum();
    void onSell();

    int getOwned() const { return owned_; }
    int getChosen() const { return chosen_; }
    int getTotal() const { return total_; }
    MineSlider* getSlider() const { return slider_; }
    PriceNode* getPriceNode() const { return price_; }
    HighlightButton* getActionButton() const { return button_; }

private:
    int materialId_;
    int owned_;
    int chosen_ = 0;
    int total_ = 0;
    CommonItem* cell_ = nullptr;
    MineSlider* slider_ = nullptr;
    LabelEx* hint_ = nullptr;
    PriceNode* price_ = nullptr;
    HighlightButton* button_ = nullptr;
};
