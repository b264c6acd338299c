#include "screens/progression/ProgressionScreens.h"

#include "scenes/SceneManager.h"
#include "scenes/SceneScreens.h"
#include "scenes/ShopScene.h"
#include "screens/progression/ShopPages.h"

namespace ProgressionScreens {

// One SceneScreens::setFactory line per scene that this area hosts.
void registerAll() { ShopScene::setPageFactory(ShopPages::create); }

void unregisterAll() { ShopScene::setPageFactory(nullptr); }

}  // namespace ProgressionScreens
