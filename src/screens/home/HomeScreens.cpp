#include "screens/home/HomeScreens.h"

#include "scenes/SceneManager.h"
#include "scenes/SceneScreens.h"

namespace HomeScreens {

// One SceneScreens::setFactory line per scene that this area hosts.
void registerAll() {}

void unregisterAll() {}

}  // namespace HomeScreens
