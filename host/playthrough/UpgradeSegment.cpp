#include <memory>
#include <string>
#include <vector>

#include "GameSteps.h"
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

// The research panel's button into the upgrade scene, and back to the research scene.
std::vector<Step> throughPage(const std::string& button, const std::string& pictureName) {
    return {tapNode(button), waitScene(SceneManager::UPGRADE),  settle(), picture(pictureName),
            backKey(),       waitScene(SceneManager::RESEARCH), settle()};
}

}  // namespace

// Each upgrade page opened by its research panel's button: the tower's weapon page (one level
// bought), the cannon's skill page and an accessory's page.
Segment upgradeSegment() {
    auto before = std::make_shared<Before>();
    std::vector<Step> steps = {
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
    };
    for (Step& step : throughPage("skill_research", "upgrade_skill")) steps.push_back(std::move(step));
    for (Step& step : std::vector<Step>{tapNode("tab_weapon_info"), settle(), tapNode("accessory_slot_0"), settle(),
                                        tapNode("accessory_card_0"), settle()})
        steps.push_back(std::move(step));
    std::vector<Step> page = throughPage("accessory_upgrade", "upgrade_accessory");
    // The reset tab before the picture.
    page.insert(page.begin() + 3, {tapNode("tab_reset"), settle()});
    for (Step& step : page) steps.push_back(std::move(step));
    for (Step& step : std::vector<Step>{backKey(), waitScene(SceneManager::HOME)}) steps.push_back(std::move(step));
    return {"upgrade", std::move(steps)};
}

}  // namespace host::playthrough
