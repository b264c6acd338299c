/*
 * Matches each upgrade index with its page class and the cached id that page loads, so callers
 * need only the base type.
 */
#include "screens/progression/UpgradePages.h"

#include "engine/base/Ref.h"
#include "scenes/UIDataCache.h"
#include "screens/progression/AccessoryUpgradePanel.h"
#include "screens/progression/SkillUpgradePanel.h"
#include "screens/progression/WeaponUpgradePanel.h"

namespace UpgradePages {

UpgradePanel* create(int upgradeIndex) {
    UIDataCache* cache = UIDataCache::getInstance();
    UpgradePanel* page = nullptr;
    int id = 0;
    // Page and id are set in the same case and must stay paired, or a page would load an id of
    // another kind.
    switch (upgradeIndex) {
        case 0:
            page = engine::createAutoreleased<WeaponUpgradePanel>();
            id = cache->getWeaponId();
            break;
        case 1:
            page = engine::createAutoreleased<SkillUpgradePanel>();
            id = cache->getSkillId();
            break;
        case 2:
            page = engine::createAutoreleased<AccessoryUpgradePanel>();
            id = cache->getAccessoryId();
            break;
        default:
            return nullptr;
    }
    if (page != nullptr) page->loadData(id);
    return page;
}

}  // namespace UpgradePages
