#include "screens/home/HomeScreens.h"

#include "scenes/SceneManager.h"
#include "scenes/SceneScreens.h"
#include "screens/home/HomeScreen.h"

namespace HomeScreens {

// One SceneScreens::setFactory line per scene that this area hosts.
void registerAll() {
    SceneScreens::setFactory(SceneManager::HOME, [](BaseScene&, float width, float height) -> engine::Node* {
        return engine::createAutoreleased<HomeScreen>(width, height);
    });
}

void unregisterAll() { SceneScreens::setFactory(SceneManager::HOME, nullptr); }

}  // namespace HomeScreens
