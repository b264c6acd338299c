#pragma once
// The shop: a column of four picture tabs at the left (crystals, materials, gift packs,
// exchange) and a page area at the right. Each page is made by the registered page factory the
// first time its tab is chosen and kept for the visit; the last tab is remembered in the UI state
// cache, and a page reporting a crystal shortage brings the crystal page back.

#include <functional>

#include "scenes/MenuScene.h"

namespace engine {
class Scale9Sprite;
}
class TabCtrl;

class ShopScene : public MenuScene {
public:
    static constexpr int TAB_COUNT = 4;
    static constexpr int TAB_CRYSTAL = 0;
    // A page of a tab, auto-released and of the given size; null: none.
    using PageFactory = std::function<engine::Node*(int tab, const engine::Size& size)>;
    // An empty factory unregisters.
    static void setPageFactory(PageFactory factory);

    ShopScene();
    ~ShopScene() override;

    void onEnter() override;
    void onExit() override;
    // Makes the selected tab's page when missing; plays the tab sound.
    void onTab();

    TabCtrl* getTabBar() const { return tabs_; }
    engine::Node* getPageArea() const { return pageArea_; }
    // Null until its tab was first chosen.
    engine::Node* getPage(int tab) const;

protected:
    bool initExtras() override;

private:
    void initBackground();
    bool initItems();
    bool addTabItem(const char* picture, const char* name);
    void layout();

    engine::Scale9Sprite* tabColumn_ = nullptr;
    engine::Scale9Sprite* pageFrame_ = nullptr;
    engine::Node* pageArea_ = nullptr;
    TabCtrl* tabs_ = nullptr;
    engine::Node* pages_[TAB_COUNT] = {};
};
