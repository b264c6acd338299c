#pragma once
// The ranking screen: a column of two category tabs (main rankings, combat-mode rankings) and a
// page area with the registered ranking page. Entering it sends the player's scores and profile
// and asks for the current season.

#include "scenes/MenuScene.h"

namespace engine {
class Scale9Sprite;
}
class TabCtrl;

// What the rank scene asks of the ranking page that the screens register for it.
class RankCategoryPage {
public:
    // Category 0 the main rankings, 1 the combat-mode rankings.
    virtual void loadCategory(int category) = 0;

protected:
    ~RankCategoryPage() = default;
};

class RankScene : public MenuScene {
public:
    static constexpr int TAB_COUNT = 2;

    RankScene();
    void onEnter() override;
    void onExit() override;

    TabCtrl* getTabBar() const { return tabBar_; }
    engine::Node* getPageArea() const { return pageArea_; }

    // How far the tab column and the page reach up under the top bar.
    static constexpr float UNDER_BAR = 14;

protected:
    bool initExtras() override;
    // The page area's height: the window less the part of the bar the page does not reach under.
    engine::Size screenSize(const engine::Size& window, float barHeight) const override;

private:
    void addTabItem(int textId, const char* name);
    bool initTab();
    void layout();
    void onTabChanged();

    engine::Scale9Sprite* tabColumn_ = nullptr;
    engine::Scale9Sprite* pageFrame_ = nullptr;
    engine::Node* pageArea_ = nullptr;
    TabCtrl* tabBar_ = nullptr;
    bool notch_ = false;
};
