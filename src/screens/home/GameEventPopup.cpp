/*
 * Wraps one event's page in a popup with a background and a close button. init builds the frame,
 * asks EventPageMgr for the page of eventId_ and then lays everything out. While the popup is on
 * stage it listens for purchases, and both a purchase and the close button end in onClose.
 */
#include "screens/home/GameEventPopup.h"

#include "base/CustomEventMgr.h"
#include "base/HighlightButton.h"
#include "base/LayoutUtil.h"
#include "base/ResourceManager.h"
#include "base/TexturesConst.h"
#include "base/UIHelper.h"
#include "base/util/EventDef.h"
#include "engine/base/Ref.h"
#include "engine/core/Menu.h"
#include "engine/render/Scale9Sprite.h"
#include "screens/home/EventPageMgr.h"

using namespace engine;

GameEventPopup* GameEventPopup::create(int eventId) { return createAutoreleased<GameEventPopup>(eventId); }

GameEventPopup::~GameEventPopup() { ResourceManager::getInstance()->releaseResources(this); }

bool GameEventPopup::init() {
    if (!PopupBase::init()) return false;
    setContentSize(Size(WIDTH, HEIGHT));
    background_ = UIHelper::createScale9Sprite(TexturesConst::MINE_PANEL_BG, 256, 128, 16, 64, 190, 16);
    closeButton_ = HighlightButton::create(TexturesConst::COMMON_POPUP_CLOSE, [this](Ref*) { onClose(); });
    menu_ = Menu::create();
    if (background_ == nullptr || closeButton_ == nullptr || menu_ == nullptr) return false;
    background_->setPreferredSize(Size(WIDTH, HEIGHT));
    addChild(background_);
    closeButton_->setName("close");
    menu_->setContentSize(getContentSize());
    menu_->setPosition(0, 0);
    menu_->addChild(closeButton_);
    addChild(menu_, 1);
    updateData();
    layout();
    return true;
}

void GameEventPopup::updateData() {
    // The page is made once; later calls keep the one on show.
    if (page_ != nullptr) return;
    page_ = EventPageMgr::createPage(eventId_);
    // Without a page the popup still opens, with just its frame and close button, so layout checks
    // for null as well.
    if (page_ != nullptr) addChild(page_);
}

void GameEventPopup::layout() {
    LayoutUtil::layoutParentCenter(background_);
    LayoutUtil::layoutParentRightTop(closeButton_, -10, -7);
    if (page_ != nullptr) LayoutUtil::layoutParentBottom(page_, 0, 2);
}

void GameEventPopup::onEnter() {
    PopupBase::onEnter();
    CustomEventMgr::getInstance()->addEvent(
        EventDef::Item_PurchaseSuccess, [this](EventCustom*) { onClose(); }, this);
}

void GameEventPopup::onExit() {
    // The listener's callback captures this, so it is removed under the same owner key before the
    // popup leaves the stage.
    CustomEventMgr::getInstance()->removeAllEvents(this);
    PopupBase::onExit();
}
