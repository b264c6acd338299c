/*
 * Connects the battle view to the controllers, the UI kit and the campaign screens, so that the
 * view itself needs none of them. Each link is a stateless object that overrides an interface of
 * the view; install registers their addresses, and calls from the view then land here. uninstall
 * takes them out again.
 */
#include "app/BattleViewLinks.h"

#include "app/BattleController.h"
#include "app/BattleShakeHook.h"
#include "battle/view/BattleControllerLink.h"
#include "battle/view/BattleUiLink.h"
#include "battle/view/BattleViewParts.h"
#include "battle/view/ShakeLayer.h"
#include "engine/base/Ref.h"
#include "screens/campaign/CampaignScreens.h"
#include "ui/CommonItem.h"
#include "ui/CurrencyNode.h"
#include "ui/UiServices.h"

namespace {

class ControllerLink final : public BattleControllerLink {
public:
    void start(int battleIndex) override {
        if (BattleController* controller = BattleController::getInstance(battleIndex)) controller->start();
    }
    void end(int battleIndex) override {
        if (BattleController* controller = BattleController::getInstance(battleIndex)) controller->end();
    }
};

// Registered by address, so it has static storage and outlives each battle; the same holds for the
// two objects below.
ControllerLink g_link;

// The battle frame's scene switch, item cells and coin counter from the UI kit.
class UiLink final : public BattleUiLink {
public:
    void goScene(int sceneId, bool recordBack) override {
        if (SceneHost* host = UiServices::sceneHost()) host->goScene(sceneId, recordBack);
    }
    // The cell is autoreleased: a caller that wants to keep it has to add it to a parent or retain
    // it. Null when creation fails.
    engine::Node* createItemCell(int itemId, int count) override {
        CommonItem* cell = engine::createAutoreleased<CommonItem>();
        if (cell) cell->loadData(itemId, count, -1);
        return cell;
    }
    engine::Node* createCoinCounter(int materialId) override {
        CurrencyNode* counter = CurrencyNode::create(materialId, true);
        if (counter) counter->setHomeStyle(true);
        return counter;
    }
    void setCount(engine::Node* counter, int count) override {
        // The view holds the counter as a plain node, so the cast finds the type again; null or
        // another kind of node is ignored.
        if (auto* currency = dynamic_cast<CurrencyNode*>(counter)) currency->loadData(count);
    }
};

UiLink g_uiLink;

// The view's own parts, with the championship duel closed by the championship screens' page.
class ScreenBattleParts final : public BattleViewParts {
public:
    engine::Node* createChampionshipResultPage() override {
        // Without a page from the campaign screens, the view's own page closes the duel.
        if (engine::Node* page = CampaignScreens::createChampionshipResultPage()) return page;
        return BattleViewParts::createChampionshipResultPage();
    }
};

ScreenBattleParts g_parts;

}  // namespace

void BattleViewLinks::install() {
    BattleShakeHook::install(&ShakeLayer::shakeBattle);
    BattleControllerLink::install(&g_link);
    BattleUiLink::install(&g_uiLink);
    BattleViewParts::install();
    BattleViewServices::install(&g_parts);
}

void BattleViewLinks::uninstall() {
    // The shake hook is cleared whoever set it, whereas the three pointers below are removed only
    // while they are still this file's own.
    BattleShakeHook::install({});
    if (BattleControllerLink::get() == &g_link) BattleControllerLink::install(nullptr);
    if (BattleUiLink::get() == &g_uiLink) BattleUiLink::install(nullptr);
    if (BattleViewServices::get() == &g_parts) BattleViewServices::install(nullptr);
    BattleViewParts::uninstall();
}
