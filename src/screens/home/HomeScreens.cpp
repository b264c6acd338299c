#include "screens/home/HomeScreens.h"

#include "scenes/EventScene.h"
#include "scenes/SceneManager.h"
#include "scenes/SceneScreens.h"
#include "screens/home/EventPageMgr.h"

namespace HomeScreens {

// One SceneScreens::setFactory line per scene that this area hosts.
void registerAll() {
    // The events scene builds its own frames around the event tabs and pages.
    EventScene::setPages(EventPageMgr::getInstance());
}

void unregisterAll() { EventScene::setPages(nullptr); }

}  // namespace HomeScreens
