#pragma once
// Buys a material of "shop_item" for crystals in a quantity from 1 to 100 picked on a slider; the
// total turns red while the crystals held do not cover it, and a tap then opens the recharge
// popup. Stays open after a purchase, back at quantity 1.

#include "ui/CommonPopup.h"

class CommonItem;
class MineSlider;
class PriceNode;

class ShopBuyItemPopup : public CommonPopup {
public:
    static constexpr int MAX_COUNT = 100;

    // The popup of a "shop_item" row; null without the row.
    static ShopBuyItemPopup* create(int configId);
    ShopBuyItemPopup(int configId, int itemId, int unitPrice)
        : configId_(configId), itemId_(itemId), unitPrice_(unitPrice) {}
    ~ShopBuyItemPopup() override;

    bool init() override;
    void layout() override;
    void onEnter() override;
    void onExit() override;
    void updateData();
    void updateNum();
    void onBuy();

    int getCount() const { return count_; }
    int64_t getTotal() const { return total_; }
    MineSlider* getSlider() const { return slider_; }
    PriceNode* getPriceNode() const { return price_; }
    HighlightButton* getBuyButton() const { return buyButton_; }
    CommonItem* getItemCell() const { return cell_; }

private:
    int configId_;
    int itemId_;
    int unitPrice_;
    int count_ = 1;
    int64_t total_ = 0;
    HighlightButton* buyButton_ = nullptr;
    PriceNode* price_ = nullptr;
    MineSlider* slider_ = nullptr;
    LabelEx* tip_ = nullptr;
    CommonItem* cell_ = nullptr;
};
