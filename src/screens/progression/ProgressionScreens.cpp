#include "screens/progression/ProgressionScreens.h"

#include "scenes/SceneManager.h"
#include "scenes/SceneScreens.h"

namespace ProgressionScreens {

// One SceneScreens::setFactory line per scene that this area hosts.
void registerAll() {}

void unregisterAll() {}

}  // namespace ProgressionScreens
