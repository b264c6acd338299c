/*
 * Ties four progression pages to the scenes that show them, by handing over callbacks that build a
 * page when it is wanted. registerAll fills the slots for upgrade, mine, shop and research, and
 * unregisterAll puts null into the same four, so a page added to one function needs its
 * counterpart in the other.
 */
#include "screens/progression/ProgressionScreens.h"

#include "scenes/MenuScene.h"
#include "scenes/SceneManager.h"
#include "scenes/SceneScreens.h"
#include "scenes/ShopScene.h"
#include "scenes/UIDataCache.h"
#include "screens/progression/MineMap.h"
#include "screens/progression/ResearchScreen.h"
#include "screens/progression/ShopPages.h"
#include "screens/progression/UpgradePages.h"
#include "screens/progression/UpgradePanel.h"

namespace ProgressionScreens {

// One factory per scene that this area hosts.
void registerAll() {
    SceneScreens::setFactory(SceneManager::UPGRADE, [](BaseScene&, float, float) -> engine::Node* {
        return UpgradePages::create(UIDataCache::getInstance()->getUpgradeIndex());
    });
    SceneScreens::setFactory(SceneManager::MINE, [](BaseScene&, float width, float height) -> engine::Node* {
        return MineMap::create(width, height);
    });
    ShopScene::setPageFactory(ShopPages::create);
    SceneScreens::setFactory(SceneManager::RESEARCH, [](BaseScene& scene, float width, float height) -> engine::Node* {
        // The cast yields null when the host is not a MenuScene. The research page is then built
        // without a background and top bar, and it tests both for null before using them.
        auto* menu = dynamic_cast<MenuScene*>(&scene);
        return ResearchScreen::create(menu != nullptr ? menu->getBackground() : nullptr,
                                      menu != nullptr ? menu->getTopBar() : nullptr, width, height);
    });
}

void unregisterAll() {
    SceneScreens::setFactory(SceneManager::UPGRADE, nullptr);
    SceneScreens::setFactory(SceneManager::MINE, nullptr);
    ShopScene::setPageFactory(nullptr);
    SceneScreens::setFactory(SceneManager::RESEARCH, nullptr);
}

}  // namespace ProgressionScreens
