#include "screens/campaign/CampaignScreens.h"

#include "scenes/SceneManager.h"
#include "scenes/SceneScreens.h"
#include "screens/campaign/CommandCentreView.h"
#include "screens/campaign/LoadoutView.h"

namespace CampaignScreens {

// One SceneScreens::setFactory line per scene that this area hosts.
void registerAll() {
    SceneScreens::setFactory(SceneManager::MAIN, [](BaseScene&, float width, float height) {
        return CommandCentreView::create(width, height);
    });
    SceneScreens::setFactory(SceneManager::EQUIP,
                             [](BaseScene&, float width, float height) { return LoadoutView::create(width, height); });
}

void unregisterAll() {
    SceneScreens::setFactory(SceneManager::MAIN, {});
    SceneScreens::setFactory(SceneManager::EQUIP, {});
}

}  // namespace CampaignScreens
