#pragma once
// One offer of the shop's crystal page: a crystal pack, the month card or the forever card, with
// its price from the store, its VIP experience, its bonus crystals and badges. Its button starts
// the store purchase through the shop and waits, disabled, until the purchase is delivered (or
// the store's answer is given up on).

#include "engine/ui/TableViewCell.h"

namespace engine {
class Sprite;
}
class HighlightButton;
class LabelEx;
class ShopPurchaseConfigItem;

class ShopCrystalItem : public engine::TableViewCell {
public:
    // Null when the row is refused (an owned forever card) or the cell cannot be built.
    static ShopCrystalItem* create(const ShopPurchaseConfigItem* row);
    explicit ShopCrystalItem(const ShopPurchaseConfigItem* row) : row_(row) {}
    ~ShopCrystalItem() override;

    bool init() override;
    void onEnter() override;
    void onExit() override;
    // 0 without a row.
    int getType() const;
    void onCheckStatus();
    void onBuy();
    void layout();

    HighlightButton* getBuyButton() const { return buyButton_; }
    LabelEx* getNameLabel() const { return nameLabel_; }
    LabelEx* getBonusLabel() const { return bonusLabel_; }
    engine::Sprite* getIcon() const { return icon_; }
    // Null for cells without them.
    engine::Sprite* getFirstBadge() const { return firstBadge_; }
    engine::Sprite* getDiscountBadge() const { return discountBadge_; }
    LabelEx* getDiscountLabel() const { return discountLabel_; }
    const ShopPurchaseConfigItem* getRow() const { return row_; }

private:
    bool initPackBadges();

    engine::Sprite* background_ = nullptr;
    engine::Sprite* vipBanner_ = nullptr;
    LabelEx* nameLabel_ = nullptr;
    LabelEx* bonusLabel_ = nullptr;
    HighlightButton* buyButton_ = nullptr;
    engine::Node* menu_ = nullptr;
    engine::Sprite* icon_ = nullptr;
    const ShopPurchaseConfigItem* row_;
    engine::Sprite* firstBadge_ = nullptr;
    engine::Sprite* discountBadge_ = nullptr;
    LabelEx* discountLabel_ = nullptr;
};
