#pragma once
// The store of owned goods: a grid of the owned materials, accessory fragments and cubes under
// three tabs, and a detail panel of the selected item with one button that sells, synthesizes or
// decomposes it through the sell and compose popups.

#include "scenes/MenuScene.h"

namespace engine {
class Menu;
class Scale9Sprite;
class Sprite;
}  // namespace engine
class HighlightButton;
class ItemContainer;
class ItemSprite;
class LabelEx;
class TabCtrl;

class BackpackScene : public MenuScene {
public:
    static constexpr int TAB_COUNT = 3;
    enum ActionKind { SELL = 0, SYNTHESIZE = 1, DECOMPOSE = 2 };

    BackpackScene();
    ~BackpackScene() override;

    void onEnter() override;
    void onExit() override;
    // Sorts the owned goods into the three grids.
    void updateData();
    // Shows the selected item of the shown grid.
    void updateItem();
    void onFunc();

    ItemContainer* getGrid(int tab) const { return tab >= 0 && tab < TAB_COUNT ? grids_[tab] : nullptr; }
    TabCtrl* getTabBar() const { return tabs_; }
    HighlightButton* getActionButton() const { return actionButton_; }
    LabelEx* getActionLabel() const { return actionLabel_; }
    LabelEx* getNameLabel() const { return nameLabel_; }
    LabelEx* getCountLabel() const { return countLabel_; }
    ItemSprite* getItemIcon() const { return itemIcon_; }
    engine::Sprite* getRankBadge() const { return rankBadge_; }
    int getCurrentItem() const { return currentItem_; }
    int getActionKind() const { return actionKind_; }

protected:
    bool initExtras() override;

private:
    bool initBackground();
    bool initButtons();
    bool initLabels();
    bool initItems();
    bool initTabs();
    void layout();

    engine::Scale9Sprite* detailPanel_ = nullptr;
    engine::Sprite* itemHeader_ = nullptr;
    engine::Scale9Sprite* infoBox_ = nullptr;
    ItemSprite* itemIcon_ = nullptr;
    engine::Sprite* rankBadge_ = nullptr;
    engine::Sprite* factoryMark_ = nullptr;
    engine::Scale9Sprite* gridPanel_ = nullptr;
    engine::Menu* actionMenu_ = nullptr;
    HighlightButton* actionButton_ = nullptr;
    LabelEx* actionLabel_ = nullptr;
    LabelEx* nameLabel_ = nullptr;
    LabelEx* countLabel_ = nullptr;
    LabelEx* descLabel_ = nullptr;
    ItemContainer* grids_[TAB_COUNT] = {};
    engine::Scale9Sprite* tabFrame_ = nullptr;
    TabCtrl* tabs_ = nullptr;
    int currentItem_ = 0;
    int actionKind_ = SELL;
};
