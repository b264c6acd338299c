/*
 * Supplies the setup that each menu scene hands to MenuScene: its id, title, background and the
 * name logged when no hosted screen turns up. HomeScene stands apart with title 0 and its own
 * background, and it adds two currency counters in initExtras, which MenuScene::init calls last.
 * The other constructors here go through menu() and differ only in id, title and logged name.
 */
#include "scenes/MenuScenes.h"

#include "base/LayoutUtil.h"
#include "base/TexturesConst.h"
#include "config/TextDefine.h"
#include "engine/core/Layer.h"
#include "scenes/SceneManager.h"
#include "scenes/UIDataCache.h"
#include "ui/CurrencyNode.h"

namespace {

MenuScene::Setup menu(int id, int title, const char* waitsFor) {
    return MenuScene::Setup{id, title, TexturesConst::EQUIP_BG, waitsFor};
}

}  // namespace

HomeScene::HomeScene() : MenuScene(Setup{SceneManager::HOME, 0, TexturesConst::HOME_BG_3_0, "home town"}) {}

bool HomeScene::initExtras() {
    crystals_ = CurrencyNode::create(CurrencyNode::CRYSTAL, true);
    coins_ = CurrencyNode::create(CurrencyNode::COIN, true);
    // Returning false here makes MenuScene::init fail, so the home scene does not come up without
    // both counters.
    if (crystals_ == nullptr || coins_ == nullptr) return false;
    // Above the hosted screen; the counters only refresh on a material change, so they are
    // filled here once.
    for (CurrencyNode* counter : {crystals_, coins_}) {
        // Order 3 puts the counters over the hosted screen, which MenuScene adds at order 1.
        getUILayer()->addChild(counter, 3);
        counter->setHomeStyle(true);
        counter->updateData();
    }
    // The crystals are placed first because the coins take their position from them.
    LayoutUtil::layoutParentRightTop(crystals_, -80, -20);
    LayoutUtil::layoutLeft(coins_, crystals_, -10, 0);
    return true;
}

MainScene::MainScene() : MenuScene(menu(SceneManager::MAIN, TextDefine::COMMAND_CENTER, "stage map and missions")) {}

ResearchScene::ResearchScene() : MenuScene(menu(SceneManager::RESEARCH, TextDefine::WEAPON_CENTER, "research")) {}

EquipScene::EquipScene() : MenuScene(menu(SceneManager::EQUIP, TextDefine::Equipment, "loadout")) {}

MineScene::MineScene() : MenuScene(menu(SceneManager::MINE, TextDefine::PRODUCTION_AREA, "mine map")) {}

BackpackScene::BackpackScene() : MenuScene(menu(SceneManager::BACKPACK, TextDefine::STORE, "store grids")) {}

RankScene::RankScene() : MenuScene(menu(SceneManager::RANK, TextDefine::Rank_List, "ranking panels")) {}

AchievementScene::AchievementScene()
    : MenuScene(menu(SceneManager::ACHIEVEMENT, TextDefine::ACHIEVEMENT, "achievement list")) {}

EventScene::EventScene() : MenuScene(menu(SceneManager::EVENT, TextDefine::EVENT, "event pages")) {}

CombatCenterScene::CombatCenterScene()
    : MenuScene(menu(SceneManager::COMBAT_CENTER, TextDefine::COMBAT_CENTER, "combat mode list and panel")) {}

ChampionshipScene::ChampionshipScene()
    : MenuScene(
          menu(SceneManager::CHAMPIONSHIP, TextDefine::RANKING, "championship top bar, ranking and info panels")) {}

ShopScene::ShopScene() : MenuScene(menu(SceneManager::SHOP, TextDefine::SHOP, "shop pages")) {}

// The result only serves the log line about a missing screen; it selects no page. An index outside
// 0 to 2 still gets a readable text rather than null, which MenuScene would take as a scene that
// builds its own screen.
const char* UpgradeScene::pageName(int upgradeIndex) {
    switch (upgradeIndex) {
        case 0:
            return "weapon upgrade page";
        case 1:
            return "skill upgrade page";
        case 2:
            return "accessory upgrade page";
        default:
            return "upgrade page (no page for this index)";
    }
}

// The index is read once, during construction, so it has to be in UIDataCache before the scene is
// created.
UpgradeScene::UpgradeScene()
    : MenuScene(
          menu(SceneManager::UPGRADE, TextDefine::UPGRADE, pageName(UIDataCache::getInstance()->getUpgradeIndex()))) {}
