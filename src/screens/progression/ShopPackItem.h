#pragma once
// One crystal gift pack of the shop: its name, animation, contents, price, purchases left and the
// countdown to its next refill. The button buys through the shop; when crystals are short the
// shop switches to its crystal page instead.

#include "engine/ui/TableViewCell.h"

namespace engine {
class Scale9Sprite;
class Sprite;
}  // namespace engine
class HighlightButton;
class ItemContainerSimple;
class LabelEx;
class PriceNode;
class ShopGiftpackConfigItem;
class SkeletonAnimationExt;

class ShopPackItem : public engine::TableViewCell {
public:
    static ShopPackItem* create(const ShopGiftpackConfigItem* row);
    explicit ShopPackItem(const ShopGiftpackConfigItem* row) : row_(row) {}
    ~ShopPackItem() override;

    bool init() override;
    void onEnter() override;
    void update(float dt) override;
    void updateNum();
    void onBuy();
    void layout();
    // Seconds to the next refill, never below 0.
    int getRefillLeft() const;

    HighlightButton* getBuyButton() const { return buyButton_; }
    LabelEx* getBuysLeftLabel() const { return buysLeft_; }
    LabelEx* getCountdownLabel() const { return countdown_; }
    engine::Sprite* getVipBadge() const { return vipBadge_; }
    PriceNode* getPriceNode() const { return price_; }
    const ShopGiftpackConfigItem* getRow() const { return row_; }

private:
    bool initBackground();
    bool initItems();
    // The countdown to the next refill, shown while a refilling pack is short of its maximum.
    void showCountdown();

    engine::Scale9Sprite* background_ = nullptr;
    LabelEx* nameLabel_ = nullptr;
    LabelEx* buysLeft_ = nullptr;
    LabelEx* countdown_ = nullptr;
    SkeletonAnimationExt* animation_ = nullptr;
    engine::Sprite* discountBadge_ = nullptr;
    engine::Sprite* vipBadge_ = nullptr;
    HighlightButton* buyButton_ = nullptr;
    PriceNode* price_ = nullptr;
    ItemContainerSimple* contents_ = nullptr;
    const ShopGiftpackConfigItem* row_;
};
