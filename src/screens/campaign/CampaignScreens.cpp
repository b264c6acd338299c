#include "screens/campaign/CampaignScreens.h"

#include "scenes/SceneManager.h"
#include "scenes/SceneScreens.h"

namespace CampaignScreens {

// One SceneScreens::setFactory line per scene that this area hosts.
void registerAll() {}

void unregisterAll() {}

}  // namespace CampaignScreens
