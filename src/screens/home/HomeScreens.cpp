#include "screens/home/HomeScreens.h"

#include "scenes/EventScene.h"
#include "scenes/MainScene.h"
#include "scenes/SceneManager.h"
#include "scenes/SceneScreens.h"
#include "screens/home/EventPageMgr.h"
#include "screens/home/HomeScreen.h"
#include "screens/home/HonorShowView.h"

namespace HomeScreens {

// One SceneScreens::setFactory line per scene that this area hosts.
void registerAll() {
    SceneScreens::setFactory(SceneManager::HOME, [](BaseScene&, float width, float height) -> engine::Node* {
        return engine::createAutoreleased<HomeScreen>(width, height);
    });
    // The events scene builds its own frames around the event tabs and pages.
    EventScene::setPages(EventPageMgr::getInstance());
    // The command centre shows an honour gain with the profile screens' honour view.
    MainScene::setHonorViewFactory([]() -> MainScene::HonorView {
        HonorShowView* view = engine::createAutoreleased<HonorShowView>();
        if (view == nullptr) return {};
        engine::RefPtr<HonorShowView> held(view);
        return {view, [held] { held->startEnterAction(); }};
    });
}

void unregisterAll() {
    SceneScreens::setFactory(SceneManager::HOME, nullptr);
    EventScene::setPages(nullptr);
    MainScene::setHonorViewFactory(nullptr);
}

}  // namespace HomeScreens
