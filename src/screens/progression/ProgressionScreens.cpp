#include "screens/progression/ProgressionScreens.h"

#include "scenes/MenuScene.h"
#include "scenes/SceneManager.h"
#include "scenes/SceneScreens.h"
#include "screens/progression/ResearchScreen.h"

namespace ProgressionScreens {

// One SceneScreens::setFactory line per scene that this area hosts.
void registerAll() {
    SceneScreens::setFactory(SceneManager::RESEARCH, [](BaseScene& scene, float width, float height) -> engine::Node* {
        auto* menu = dynamic_cast<MenuScene*>(&scene);
        return ResearchScreen::create(menu != nullptr ? menu->getBackground() : nullptr,
                                      menu != nullptr ? menu->getTopBar() : nullptr, width, height);
    });
}

void unregisterAll() { SceneScreens::setFactory(SceneManager::RESEARCH, nullptr); }

}  // namespace ProgressionScreens
