#include "screens/progression/ProgressionScreens.h"

#include "scenes/SceneManager.h"
#include "scenes/SceneScreens.h"
#include "scenes/UIDataCache.h"
#include "screens/progression/UpgradePages.h"
#include "screens/progression/UpgradePanel.h"

namespace ProgressionScreens {

// One SceneScreens::setFactory line per scene that this area hosts.
void registerAll() {
    SceneScreens::setFactory(SceneManager::UPGRADE, [](BaseScene&, float, float) -> engine::Node* {
        return UpgradePages::create(UIDataCache::getInstance()->getUpgradeIndex());
    });
}

void unregisterAll() { SceneScreens::setFactory(SceneManager::UPGRADE, nullptr); }

}  // namespace ProgressionScreens
