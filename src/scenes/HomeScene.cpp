/*
 * Lays the counters and three buttons over the hosted town screen and connects them to scenes and
 * popups. Each entry replays the slide-in, starts at most one tutorial and listens for video
 * events until the exit. The wheel button's visibility follows the platform's video state through
 * checkAdVideoReady(), which setup and both video events call. The event button goes through a
 * server-time check first, so the events scene opens either at once or later from the connection
 * popup's answer.
 */
#include "scenes/HomeScene.h"

#include "base/CustomEventMgr.h"
#include "base/HighlightButton.h"
#include "base/LayoutUtil.h"
#include "base/TexturesConst.h"
#include "base/UIHelper.h"
#include "base/util/EventDef.h"
#include "config/TextDefine.h"
#include "document/MissionStageSaver.h"
#include "document/TutorialSaver.h"
#include "engine/base/Log.h"
#include "engine/core/AppearanceActions.h"
#include "engine/core/CompositeActions.h"
#include "engine/core/EaseActions.h"
#include "engine/core/Layer.h"
#include "engine/core/Menu.h"
#include "engine/core/TransformActions.h"
#include "managers/ManagerDocs.h"
#include "managers/MineMgr.h"
#include "net/CommonServerService.h"
#include "platform/PlatformHelper.h"
#include "scenes/HomeScreenParts.h"
#include "scenes/SceneManager.h"
#include "scenes/UIDataCache.h"
#include "ui/ConnectionPopup.h"
#include "ui/CurrencyNode.h"
#include "ui/PopupMgr.h"
#include "ui/RedDotMgr.h"
#include "ui/UiServices.h"

using namespace engine;

namespace {

void openEvents() {
    // The events scene reads this index when it is entered, so it has to be reset before the
    // change; the visit then starts on the first tab.
    UIDataCache::getInstance()->setEventTabIdx(0);
    SceneManager::getInstance()->goScene(SceneManager::EVENT, true);
}

// A move back by the offset and a fade-in, together, slowing to a stop.
void slideIn(Node* node, const Vec2& offset) {
    if (node == nullptr) return;
    // Opacity must pass down to the children, or the bar's contents would stay fully visible while
    // the bar itself fades in.
    UIHelper::setCascadeOpacityEnabled(node);
    node->setOpacity(0);
    // The node starts displaced and the move takes the offset back: at x 200 with an offset of 100
    // it starts at 300 and ends at 200.
    node->setPosition(node->getPosition() + offset);
    node->runAction(Spawn::create(
        {Ease::create(MoveBy::create(HomeScene::SLIDE_SECONDS, Vec2(-offset.x, -offset.y)), EaseCurve::QuadraticOut),
         Ease::create(FadeIn::create(HomeScene::SLIDE_SECONDS), EaseCurve::QuadraticOut)}));
}

}  // namespace

HomeScene::HomeScene() : MenuScene(Setup{SceneManager::HOME, 0, TexturesConst::HOME_BG_3_0, "home town"}) {}

bool HomeScene::init() {
    // The town's mine building and the bar's store button carry these dots.
    RedDotMgr::getInstance()->checkMine();
    RedDotMgr::getInstance()->checkStore();
    return MenuScene::init();
}

// Null when no screen is hosted or when it does not implement the interface, so callers have to
// test the result.
HomeScreenParts* HomeScene::getParts() const { return dynamic_cast<HomeScreenParts*>(getScreen()); }

bool HomeScene::initExtras() {
    crystals_ = CurrencyNode::create(CurrencyNode::CRYSTAL, true);
    coins_ = CurrencyNode::create(CurrencyNode::COIN, true);
    if (crystals_ == nullptr || coins_ == nullptr) return false;
    // Above the hosted screen; the counters only refresh on a material change, so they are
    // filled here once.
    for (CurrencyNode* counter : {crystals_, coins_}) {
        getUILayer()->addChild(counter, 3);
        counter->setHomeStyle(true);
        counter->updateData();
    }
    // The crystal counter is placed first because the coin counter and the shop button are both
    // positioned from it.
    LayoutUtil::layoutParentRightTop(crystals_, -80, -20);
    LayoutUtil::layoutLeft(coins_, crystals_, -10, 0);

    shop_ = HighlightButton::create(TexturesConst::SHOP_TAB_SHOP, [this](Ref*) { onShop(); });
    wheel_ = HighlightButton::create(TexturesConst::VIDEO_FREE, [this](Ref*) { onTurntable(); });
    event_ = HighlightButton::create(TexturesConst::HOME_FLOAT_EVENT, [this](Ref*) { onEvent(); });
    if (shop_ == nullptr || wheel_ == nullptr || event_ == nullptr) return false;
    shop_->setName("shop");
    wheel_->setName("wheel");
    event_->setName("event");
    // The size has to be set before the layout below, which measures the wheel. The pop-in in
    // checkAdVideoReady() ends at the same 0.8, so change both together.
    wheel_->setScale(0.8f);
    Menu* menu = Menu::create({shop_, event_, wheel_});
    // At the origin and with the layer's size, the menu gives its buttons the same coordinates as
    // the counters, which sit in the layer itself.
    menu->setPosition(0, 0);
    menu->setContentSize(getUILayer()->getContentSize());
    getUILayer()->addChild(menu, 3);
    LayoutUtil::layoutRight(shop_, crystals_, -30, 5);
    RedDotMgr::getInstance()->addShopDot(shop_, -25, -10);
    // Hidden at first, so that the check at the end of the setup sees a change when a video is
    // already waiting and plays the pop-in.
    wheel_->setVisible(false);
    LayoutUtil::layoutParentRightTop(event_, -10, -100);
    LayoutUtil::layoutBottom(wheel_, event_, 0, -10);
    // Centred under the event button it would run past the screen's right edge; it keeps 10 in.
    const float overRight = wheel_->getBoundingBox().getMaxX() - (getUILayer()->getContentSize().width - 10);
    // In a layer 1136 wide the limit is 1126; a wheel reaching to 1140 moves 14 to the left. One
    // that already fits is not moved.
    if (overRight > 0) wheel_->setPositionX(wheel_->getPositionX() - overRight);
    // Comes after the layout, because a ready video sets the wheel's scale to 0 and its bounds
    // could no longer be measured.
    checkAdVideoReady();
    RedDotMgr::getInstance()->addGameEventDot(event_, 0, 0);
    return true;
}

void HomeScene::onEnter() {
    MenuScene::onEnter();
    startEnterAction();
    startTutorial();
    CustomEventMgr* events = CustomEventMgr::getInstance();
    // Both listeners are registered under this scene as their owner, which is how onExit() removes
    // them together.
    events->addEvent(
        EventDef::SYS_AD_READY, [this](EventCustom*) { checkAdVideoReady(); }, this);
    events->addEvent(
        EventDef::SYS_AD_COMPLETE, [this](EventCustom*) { onViewedAdVideo(); }, this);
}

void HomeScene::onExit() {
    // The callbacks hold a plain pointer to this scene, so they must be gone before it can be
    // destroyed.
    CustomEventMgr::getInstance()->removeAllEvents(this);
    MenuScene::onExit();
}

void HomeScene::startEnterAction() {
    HomeScreenParts* parts = getParts();
    if (parts == nullptr) return;
    slideIn(parts->getPlayerBar(), Vec2(SLIDE_OFFSET, 0));
    slideIn(parts->getBottomBar(), Vec2(-SLIDE_OFFSET, 0));
}

void HomeScene::startTutorial() {
    HomeScreenParts* parts = getParts();
    if (parts == nullptr) return;
    const MissionStageSaver* stages = saverOf<MissionStageSaver>();
    const TutorialSaver* tutorials = saverOf<TutorialSaver>();
    SceneManager* scenes = SceneManager::getInstance();
    const int stage = stages->getStageId();
    // The branches are ordered by priority and one entry starts one tutorial at most. The first
    // depends on the clear count alone; the other two also need their tutorial not to have been
    // shown. At stage 5 or above the championship comes first, and the mine waits for an entry
    // after that one is marked.
    if (stages->getStageClearTimes() == 0) {
        scenes->showTutorial(TUTORIAL_FIRST_STAGE, {parts->getStageNode()}, 1.0f);
    } else if (stage > 4 && !tutorials->isTutorial(TUTORIAL_CHAMPIONSHIP)) {
        scenes->showTutorial(TUTORIAL_CHAMPIONSHIP, {parts->getChampionshipNode()}, 1.0f);
        parts->focusBuilding(7);
    } else if (stage >= MineMgr::UNLOCK_STAGE && !tutorials->isTutorial(TUTORIAL_MINE)) {
        scenes->showTutorial(TUTORIAL_MINE, {parts->getMineNode()}, 1.0f);
        parts->focusBuilding(4);
    }
}

void HomeScene::checkAdVideoReady() {
    // The wheel does not exist until initExtras() has made it.
    if (wheel_ == nullptr) return;
    const bool ready = PlatformHelper::isVideoReady();
    // Only the change from hidden to ready is animated, so another ready event leaves a visible
    // wheel alone. Stopping old actions keeps a half-finished pop-in from pulling against the new
    // one, which starts again from nothing.
    if (ready && !wheel_->isVisible()) {
        wheel_->stopAllActions();
        wheel_->setScale(0);
        wheel_->setOpacity(0);
        // BackOut grows the wheel slightly past 0.8 before it settles there.
        wheel_->runAction(
            Spawn::create({Ease::create(ScaleTo::create(0.2f, 0.8f), EaseCurve::BackOut), FadeIn::create(0.2f)}));
    }
    wheel_->setVisible(ready);
}

// Watching a video can use up the one that was ready, so the wheel is checked again and hides if
// no other is waiting.
void HomeScene::onViewedAdVideo() { checkAdVideoReady(); }

void HomeScene::onTurntable() {
    ScreenPopupFactory* factory = UiServices::popupFactory();
    // A missing factory and a factory that makes no view are handled alike: a warning and no
    // popup.
    PopupBase* view = factory != nullptr ? factory->createTurntableView() : nullptr;
    if (view == nullptr) {
        QV_LOGW("home: the lucky wheel is not available");
        return;
    }
    PopupMgr::getInstance()->addPopup(view, false);
}

void HomeScene::onShop() { SceneManager::getInstance()->goScene(SceneManager::SHOP, true); }

void HomeScene::onEvent() {
    // False means that nothing opens now; the popup made by checkTimeValid() may still open the
    // events later.
    if (checkTimeValid()) openEvents();
}

bool HomeScene::checkTimeValid() {
    if (CommonServerService::getInstance()->isServerTimeCorrected()) return true;
    ConnectionPopup* popup = ConnectionPopup::create(EventDef::CommonService_loadTime, TextDefine::Connecting, 200);
    if (popup == nullptr) return false;
    popup->setRequestCallback([] { CommonServerService::getInstance()->init(nullptr, true); });
    popup->setResponseCallback([](bool success) {
        // Calls the free function and captures nothing, so the answer does not depend on this
        // scene still being alive. A failed request opens nothing.
        if (success) openEvents();
    });
    PopupMgr::getInstance()->addPopup(popup, false);
    return false;
}

void HomeScene::onFreeCrystal() { PlatformHelper::showAdVideo(); }
