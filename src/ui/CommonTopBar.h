#pragma once
// The strip along the top of most menu scenes: a back button with the scene's title, the coin and
// crystal counters, and a shop button with the shop's red dot. The championship and mine scenes
// derive their own bars from it.

#include "engine/core/Node.h"

namespace engine {
class Menu;
class Scale9Sprite;
}  // namespace engine
class CurrencyNode;
class HighlightButton;
class LabelEx;

class CommonTopBar : public engine::Node {
public:
    static constexpr int SHOP_SCENE = 12;

    // Auto-released, or null.
    static CommonTopBar* create(int titleTextId);
    explicit CommonTopBar(int titleTextId) : titleTextId_(titleTextId) {}
    ~CommonTopBar() override;

    bool init() override;
    virtual bool initButtons();
    virtual bool initBackground();
    virtual bool initLabels();
    // The two counters; derived bars call it first and add their own parts.
    virtual bool initItems();
    virtual void onBack();
    virtual void updateData();
    void layoutBase();
    void hideShopButton();
    void onShop();

    engine::Scale9Sprite* getBackground() const { return background_; }
    HighlightButton* getBackButton() const { return backButton_; }
    HighlightButton* getShopButton() const { return shopButton_; }
    LabelEx* getTitle() const { return title_; }
    CurrencyNode* getCoinNode() const { return coin_; }
    CurrencyNode* getCrystalNode() const { return crystal_; }

protected:
    int titleTextId_;
    engine::Scale9Sprite* background_ = nullptr;
    HighlightButton* backButton_ = nullptr;
    HighlightButton* shopButton_ = nullptr;
    engine::Menu* menu_ = nullptr;
    LabelEx* title_ = nullptr;
    CurrencyNode* coin_ = nullptr;
    CurrencyNode* crystal_ = nullptr;
};
