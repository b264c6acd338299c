#include <memory>

#include "GameSteps.h"
#include "NodeFinder.h"
#include "Segments.h"
#include "document/GameConstants.h"
#include "document/GameDataMgr.h"
#include "document/WeaponItemSaver.h"
#include "managers/WeaponMgr.h"
#include "scenes/SceneManager.h"
#include "scenes/UIDataCache.h"

namespace host::playthrough {

namespace {

constexpr int WEAPON = 21;  // the first tower: a new player holds its parts after the first battle
constexpr int CANNON = 11;  // its skill
constexpr int ACCESSORY = 2011;
constexpr const char* WEAPON_PANEL = "the research screen's weapon information panel";
constexpr const char* SKILL_PANEL = "the research screen's skill information panel";
constexpr const char* ACCESSORY_PANEL = "the research screen's accessory information panel";

// What the document held before the upgrade.
struct Before {
    int level = 0;
    int coins = 0;
    int price = 0;
};

// Opens the upgrade scene on a page as the research screen's information panels do.
Step openPage(const std::string& name, const char* panel, int index, int id) {
    return forScreen(name, panel, [index, id] {
        UIDataCache* cache = UIDataCache::getInstance();
        cache->setUpgradeIndex(index);
        if (index == 0) cache->setWeaponId(id);
        if (index == 1) cache->setSkillId(id);
        if (index == 2) cache->setAccessoryId(id);
        SceneManager::getInstance()->goScene(SceneManager::UPGRADE, true);
        return std::string();
    });
}

}  // namespace

Segment upgradeSegment() {
    auto before = std::make_shared<Before>();
    return {"upgrade",
            {
                openPage("open-weapon-upgrade", WEAPON_PANEL, 0, WEAPON),
                waitScene(SceneManager::UPGRADE),
                settle(),
                Step("note-the-weapon",
                     [before](StepContext&) {
                         GameDataMgr* data = GameDataMgr::getInst(0);
                         const WeaponItemSaver* weapon = data->getWeapon(WEAPON);
                         before->level = weapon->getLevel();
                         before->coins = data->getMaterial(GameConstants::MATERIAL_COIN);
                         before->price = WeaponMgr::getUpgradeCost(WEAPON, before->level)->amount;
                         return StepState::Done;
                     }),
                tapNode("upgrade"),
                waitUntil(
                    "the weapon one level up and its price in coins spent",
                    [before] {
                        GameDataMgr* data = GameDataMgr::getInst(0);
                        return data->getWeapon(WEAPON)->getLevel() == before->level + 1 &&
                               data->getMaterial(GameConstants::MATERIAL_COIN) == before->coins - before->price;
                    },
                    APPEAR_FRAMES),
                settle(),
                picture("upgrade"),
                tapNode("tab_upstar"),
                settle(),
                backKey(),
                waitScene(SceneManager::HOME),
                openPage("open-skill-upgrade", SKILL_PANEL, 1, CANNON),
                waitScene(SceneManager::UPGRADE),
                settle(),
                picture("upgrade_skill"),
                backKey(),
                waitScene(SceneManager::HOME),
                openPage("open-accessory-upgrade", ACCESSORY_PANEL, 2, ACCESSORY),
                waitScene(SceneManager::UPGRADE),
                settle(),
                tapNode("tab_reset"),
                settle(),
                picture("upgrade_accessory"),
                backKey(),
                waitScene(SceneManager::HOME),
            }};
}

}  // namespace host::playthrough
