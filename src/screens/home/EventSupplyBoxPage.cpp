/*
 * Shows the supply-box page and runs its draws. init() builds the parts, places them and refreshes
 * the offers once, so they are right before the first frame; after onEnter() the time left is
 * passed to them on every frame. For a draw, GameEventMgr decides the result first, and the reveal
 * page only plays what the manager already holds. A draw that is refused leads to the recharge
 * screen instead.
 */
#include "screens/home/EventSupplyBoxPage.h"

#include "base/HighlightButton.h"
#include "base/LayoutUtil.h"
#include "base/ResourceManager.h"
#include "base/SkeletonAnimationExt.h"
#include "base/SpineDataCache.h"
#include "base/SpinesConst.h"
#include "base/TexturesConst.h"
#include "engine/core/Layer.h"
#include "engine/core/Menu.h"
#include "engine/render/Sprite.h"
#include "managers/GameEventMgr.h"
#include "managers/ResultCode.h"
#include "scenes/BaseScene.h"
#include "scenes/SceneManager.h"
#include "screens/home/SlotPage.h"
#include "screens/home/SlotRulePopup.h"
#include "ui/PopupMgr.h"
#include "ui/RedDotMgr.h"

using namespace engine;

namespace {

// Opens the reveal of a draw that the manager has made.
SlotPage* openReveal() {
    // Without a running scene or a page the result is null. The draw has been made by then, so the
    // callers only leave out its reveal.
    BaseScene* scene = SceneManager::getInstance()->getCurrentScene();
    if (scene == nullptr) return nullptr;
    auto* page = createAutoreleased<SlotPage>();
    if (page == nullptr) return nullptr;
    page->setName("slot_page");
    // The reveal hangs on the scene's UI layer and not on this page, so it can cover the whole
    // scene, and its order of 99 puts it above lower siblings.
    scene->getUILayer()->addChild(page, 99);
    LayoutUtil::layoutParentCenter(page);
    return page;
}

}  // namespace

EventSupplyBoxPage::~EventSupplyBoxPage() { ResourceManager::getInstance()->releaseResources(this); }

bool EventSupplyBoxPage::init() {
    if (!Node::init()) return false;
    ResourceManager* resources = ResourceManager::getInstance();
    background_ = resources->createSprite(this, TexturesConst::SLOT_BOX_BG);
    box_ = resources->createSprite(this, TexturesConst::SLOT_BOX);
    info_ = HighlightButton::create(TexturesConst::COMMON_BTN_INFO, [this](Ref*) { onInfo(); });
    menu_ = Menu::create();
    if (background_ == nullptr || box_ == nullptr || info_ == nullptr || menu_ == nullptr) return false;
    setContentSize(Size(WIDTH, HEIGHT));
    addChild(background_);
    background_->addChild(box_, 1);
    LayoutUtil::layoutParentCenter(box_);
    boxSkeleton_ =
        SkeletonAnimationExt::create(SpineDataCache::getInstance()->addSpineData(SpinesConst::SLOT_EFFECTS[1], 1));
    // The animation is optional: without it the page still opens with the still box, whereas a
    // missing sprite, button or menu fails init().
    if (boxSkeleton_ != nullptr) {
        background_->addChild(boxSkeleton_, 2);
        LayoutUtil::layoutParentCenter(boxSkeleton_);
        boxSkeleton_->setAnimationExt(0, "kaitou_play", true);
        boxSkeleton_->setTimeScale(0.7f);
    }
    menu_->setContentSize(getContentSize());
    menu_->setPosition(0, 0);
    addChild(menu_, 1);
    info_->setName("slot_info");
    info_->setTouchScale(2);
    menu_->addChild(info_);
    // The offers have to be built before the red dot and layout(), which both use their buttons.
    if (!offers_.build(
            this, menu_, this, [this] { slotOne(); }, [this] { slotTen(); }))
        return false;
    // The x offset follows the button's width: for a width of 200 it is 18 - 200 = -182.
    RedDotMgr::getInstance()->addGameEventItemDot(GameEventMgr::EVENT_SUPPLY_BOX, offers_.one,
                                                  18 - offers_.one->getContentSize().width, -18);
    layout();
    update(0);
    return true;
}

void EventSupplyBoxPage::layout() {
    // The picture is placed first, because the buttons are hung from its lower edge.
    LayoutUtil::layoutParentTop(background_);
    LayoutUtil::layoutParentRightTop(info_, -5, -5);
    const float centre = getContentSize().width / 2;
    const float below = background_->getBoundingBox().getMinY() - 10;
    // The flag true puts a button left of the centre. On a page 890 wide the centre is 445, so the
    // one-box button ends at 395 and the ten-box button begins at 495, a gap of 100.
    for (auto [button, right] : {std::pair{offers_.one, true}, std::pair{offers_.ten, false}}) {
        const Size own = button->getContentSize();
        const Vec2 anchor = button->getAnchorPoint();
        const float left = right ? centre - 50 - own.width : centre + 50;
        // Turns the wanted left and top edges into the anchor's position. With a height of 80 and
        // an anchor of 0.5, y is 40 under below, which puts the button's top edge exactly at
        // below.
        button->setPosition(left + own.width * anchor.x, below - own.height * (1 - anchor.y));
    }
    // The captions and the countdown plate are placed from the buttons, so they follow after the
    // loop.
    LayoutUtil::layoutTop(offers_.oneCaption, offers_.one, 0, 10);
    LayoutUtil::layoutTop(offers_.tenCaption, offers_.ten, 0, 10);
    LayoutUtil::layoutLeft(offers_.countdownPlate, offers_.one, -10, 0);
}

void EventSupplyBoxPage::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

void EventSupplyBoxPage::update(float) { offers_.refresh(GameEventMgr::getInstance()->getSlotLeftTime()); }

void EventSupplyBoxPage::onInfo() {
    auto* popup = createAutoreleased<SlotRulePopup>();
    if (popup != nullptr) PopupMgr::getInstance()->addPopup(popup, false);
}

void EventSupplyBoxPage::slotOne() {
    GameEventMgr* events = GameEventMgr::getInstance();
    // Every result other than OK ends at the recharge screen, and no reveal is opened.
    if (events->slotOne() != ResultCode::OK) {
        SceneManager::getInstance()->showRecharge();
        return;
    }
    // The manager's stored result is read only after a successful draw, so the reveal shows this
    // draw and not an earlier one.
    if (SlotPage* page = openReveal()) page->startOneSlot(events->getSlotOne());
}

void EventSupplyBoxPage::slotTen() {
    GameEventMgr* events = GameEventMgr::getInstance();
    if (events->slotTen() != ResultCode::OK) {
        SceneManager::getInstance()->showRecharge();
        return;
    }
    if (SlotPage* page = openReveal()) page->startTenSlot(events->getSlotTen());
}
