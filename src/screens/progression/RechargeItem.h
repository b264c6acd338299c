#pragma once
// One tile of the recharge popup: a crystal pack, the month card (with its days left) or the
// forever card, priced by the store. Its button starts the purchase through the shop and waits,
// disabled, for the delivery; every delivery refreshes the tile.

#include "engine/core/Node.h"

namespace engine {
class Sprite;
}
class HighlightButton;
class LabelEx;
class ShopPurchaseConfigItem;

class RechargeItem : public engine::Node {
public:
    // Null for a null row, an owned forever card, or when the tile cannot be built.
    static RechargeItem* create(const ShopPurchaseConfigItem* row);
    explicit RechargeItem(const ShopPurchaseConfigItem* row) : row_(row) {}
    ~RechargeItem() override;

    bool init() override;
    void onEnter() override;
    void onExit() override;
    int getType() const;
    void onBuy();
    void onCheckStatus();
    void layout();
    // Days of the month card left, today counted while its crystals are unclaimed.
    static int monthCardDaysLeft();

    HighlightButton* getBuyButton() const { return buyButton_; }
    LabelEx* getBonusLabel() const { return bonusLabel_; }
    LabelEx* getDaysLabel() const { return daysLabel_; }
    engine::Sprite* getFirstBadge() const { return firstBadge_; }
    engine::Sprite* getDiscountBadge() const { return discountBadge_; }
    const ShopPurchaseConfigItem* getRow() const { return row_; }

private:
    const ShopPurchaseConfigItem* row_;
    engine::Sprite* background_ = nullptr;
    engine::Sprite* vipBanner_ = nullptr;
    HighlightButton* buyButton_ = nullptr;
    LabelEx* titleLabel_ = nullptr;
    LabelEx* bonusLabel_ = nullptr;
    engine::Sprite* icon_ = nullptr;
    LabelEx* daysLabel_ = nullptr;
    engine::Sprite* firstBadge_ = nullptr;
    engine::Sprite* discountBadge_ = nullptr;
    LabelEx* discountLabel_ = nullptr;
};
