#pragma once
// One more attempt of a combat mode for crystals, at most three purchases per mode and day. The
// purchase goes through CombatMgr; after it the caller's callback runs and the popup closes.

#include <functional>

#include "ui/CommonPopup.h"

namespace engine {
class DrawNode;
class Sprite;
}  // namespace engine
class LabelEx;
class PriceNode;

class CombatEnergyPopup : public CommonPopup {
public:
    using Callback = std::function<void(CombatEnergyPopup* sender)>;

    // Auto-released, or null.
    static CombatEnergyPopup* create(int mode, Callback callback);
    CombatEnergyPopup(int mode, Callback callback) : callback_(std::move(callback)), mode_(mode) {}
    ~CombatEnergyPopup() override;

    bool init() override;
    void setContentSize(const engine::Size& size) override;
    void layout() override;
    void updateData();
    // The result of CombatMgr::buyNum.
    int onBuy();

    int getMode() const { return mode_; }
    HighlightButton* getBuyButton() const { return buyButton_; }
    PriceNode* getPrice() const { return price_; }
    LabelEx* getPurchasesLeftLabel() const { return purchasesLeftLabel_; }

private:
    void initBackground();
    bool initItems();

    LabelEx* noticeLabel_ = nullptr;
    engine::Sprite* noticeIcon_ = nullptr;
    engine::Scale9Sprite* offerFrame_ = nullptr;
    engine::DrawNode* strip_ = nullptr;
    LabelEx* offerLabel_ = nullptr;
    LabelEx* purchasesLeftLabel_ = nullptr;
    HighlightButton* buyButton_ = nullptr;
    engine::Node* buyMenu_ = nullptr;
    PriceNode* price_ = nullptr;
    Callback callback_;
    int mode_;
};
