/*
 * Gives SceneScreens a factory for four scenes, each a lambda that builds its page at the width
 * and height passed in, and clears them again by setting null. The scene list in unregisterAll has
 * to match the setFactory calls in registerAll, since nothing else ties the two together.
 */
#include "screens/campaign/CampaignScreens.h"

#include "engine/base/Size.h"
#include "scenes/SceneManager.h"
#include "scenes/SceneScreens.h"
#include "screens/campaign/AchievementPanel.h"
#include "screens/campaign/ChampionshipPage.h"
#include "screens/campaign/ChampionshipResultPage.h"
#include "screens/campaign/CombatCenterPage.h"
#include "screens/campaign/RankPage.h"

namespace CampaignScreens {

// One SceneScreens::setFactory line per scene that this area hosts.
void registerAll() {
    // The lambda captures nothing and ignores the scene it is given, so the page depends on the
    // size alone.
    SceneScreens::setFactory(SceneManager::ACHIEVEMENT, [](BaseScene&, float width, float height) -> engine::Node* {
        return AchievementPanel::create(engine::Size(width, height));
    });
    SceneScreens::setFactory(SceneManager::COMBAT_CENTER, [](BaseScene&, float width, float height) -> engine::Node* {
        return CombatCenterPage::create(engine::Size(width, height));
    });
    SceneScreens::setFactory(SceneManager::CHAMPIONSHIP, [](BaseScene&, float width, float height) -> engine::Node* {
        return ChampionshipPage::create(engine::Size(width, height));
    });
    SceneScreens::setFactory(SceneManager::RANK, [](BaseScene&, float width, float height) -> engine::Node* {
        return RankPage::create(engine::Size(width, height));
    });
}

void unregisterAll() {
    for (int scene :
         {SceneManager::ACHIEVEMENT, SceneManager::COMBAT_CENTER, SceneManager::CHAMPIONSHIP, SceneManager::RANK})
        SceneScreens::setFactory(scene, nullptr);
}

// Has no entry in registerAll: the caller gets this page directly and passes no size.
engine::Node* createChampionshipResultPage() { return ChampionshipResultPage::create(); }

}  // namespace CampaignScreens
