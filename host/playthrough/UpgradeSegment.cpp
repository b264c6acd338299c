#include <memory>

#include "GameSteps.h"
#include "HomeTown.h"
#include "NodeFinder.h"
#include "Segments.h"
#include "document/GameConstants.h"
#include "document/GameDataMgr.h"
#include "document/WeaponItemSaver.h"
#include "managers/WeaponMgr.h"
#include "scenes/SceneManager.h"

namespace host::playthrough {

namespace {

constexpr int WEAPON = 21;  // the first tower: a new player holds its parts after the first battle

// What the document held before the upgrade.
struct Before {
    int level = 0;
    int coins = 0;
    int price = 0;
};

}  // namespace

// The upgrade pages opened by the research panels' buttons: the tower's weapon page (one level
// bought) and the cannon's skill page. A new player owns no accessory yet (the first one's
// fragments come five a day from the shop's exchange), so its page is not reached here.
Segment upgradeSegment() {
    auto before = std::make_shared<Before>();
    return {"upgrade",
            {
                tapBuilding("building_weapon"),
                waitScene(SceneManager::RESEARCH),
                settle(),
                tapNode("tab_towers"),
                settle(),
                tapNode("weapon_" + std::to_string(WEAPON)),
                settle(),
                tapNode("tab_weapon_info"),
                settle(),
                tapNode("weapon_research"),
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
                waitScene(SceneManager::RESEARCH),
                settle(),
                tapNode("tab_cannons"),
                settle(),
                tapNode("weapon_11"),
                settle(),
                tapNode("tab_skill_info"),
                settle(),
                tapNode("skill_research"),
                waitScene(SceneManager::UPGRADE),
                settle(),
                picture("upgrade_skill"),
                backKey(),
                waitScene(SceneManager::RESEARCH),
                settle(),
                backKey(),
                waitScene(SceneManager::HOME),
            }};
}

}  // namespace host::playthrough
