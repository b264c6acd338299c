/*
 * Builds the player card, fills it from the saved account and player data, and opens a popup
 * according to where a tap lands. init creates the widgets and ends with updateData, which
 * refreshes head, name and honour and then lays the card out. While the node is in the scene,
 * custom events for head, name, login and logout call the same update methods again. Except for
 * the parts of the experience bar, the widgets are children of background_, so taps are tested in
 * that sprite's coordinates.
 */
#include "screens/home/PlayerInfoBar.h"

#include "base/CustomEventMgr.h"
#include "base/LabelEx.h"
#include "base/LabelManager.h"
#include "base/LayoutUtil.h"
#include "base/ResourceManager.h"
#include "base/TexturesConst.h"
#include "base/UIHelper.h"
#include "base/util/EventDef.h"
#include "base/util/MStringUtils.h"
#include "document/AccountSaver.h"
#include "document/GameDataMgr.h"
#include "document/PlayerSaver.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerTouch.h"
#include "engine/core/Touch.h"
#include "engine/render/ProgressTimer.h"
#include "engine/render/Sprite.h"
#include "managers/ManagerDocs.h"
#include "managers/PlayerMgr.h"
#include "managers/StringManager.h"
#include "screens/home/HeadSprite.h"
#include "screens/home/HonorDetailView.h"
#include "screens/home/MetalItem.h"
#include "screens/home/SettingPopup.h"
#include "screens/home/VipBadge.h"
#include "screens/home/VipDetailView.h"
#include "ui/PopupMgr.h"
#include "ui/ProgressCursorEffect.h"

using namespace engine;

namespace {
// The head's width on the card.
constexpr float HEAD_WIDTH = 72.0f;
// Creates the popup and hands it to PopupMgr; if creation fails, nothing opens.
template <class T>
void openPopup() {
    if (T* popup = createAutoreleased<T>()) PopupMgr::getInstance()->addPopup(popup, false);
}
}  // namespace

PlayerInfoBar::~PlayerInfoBar() { ResourceManager::getInstance()->releaseResources(this); }

bool PlayerInfoBar::init() {
    if (!Node::init()) return false;
    ResourceManager* resources = ResourceManager::getInstance();
    background_ = resources->createSprite(this, TexturesConst::PLAYER_PROFILE_BG);
    if (background_ == nullptr) return false;
    addChild(background_);
    // The node takes the size of the card picture, so a parent can place it by its content size.
    setContentSize(background_->getContentSize());

    head_ = createAutoreleased<HeadSprite>();
    vip_ = createAutoreleased<VipBadge>();
    // The dash is a placeholder until updateName writes the real name at the end of init.
    name_ = LabelManager::createLabel(std::string("-"), 4, 24, 0xFDB239, false);
    barBg_ = resources->createSprite(this, TexturesConst::PLAYER_EXP_PROGRESS_BG);
    Sprite* fill = resources->createSprite(this, TexturesConst::PLAYER_EXP_PROGRESS);
    expText_ = LabelManager::createLabel(std::string(), 0, 14, 0xFFFFEC, false);
    honorName_ = LabelManager::createLabel(std::string(), 2, 14, 0xFFFFFF, false);
    cursor_ = createAutoreleased<ProgressCursorEffect>();
    medal_ = createAutoreleased<MetalItem>();
    // One missing widget fails the whole init, so after a successful init the update methods can
    // test a single pointer and use the others freely.
    if (head_ == nullptr || vip_ == nullptr || name_ == nullptr || barBg_ == nullptr || fill == nullptr ||
        expText_ == nullptr || honorName_ == nullptr || cursor_ == nullptr || medal_ == nullptr)
        return false;
    head_->setName("player_head");
    // The head fits left of the name, with room for the VIP badge below it on the card.
    UIHelper::fitWidth(head_, HEAD_WIDTH);
    vip_->setName("player_vip");
    background_->addChild(head_);
    background_->addChild(vip_);
    name_->setAnchorPoint(Vec2(0, 0.5f));
    background_->addChild(name_);
    background_->addChild(barBg_);
    bar_ = ProgressTimer::create(fill);
    bar_->setType(ProgressTimer::Type::Bar);
    // The bar changes along x only and is anchored at its left end, so it fills from left to
    // right. layout relies on this when it places the cursor at the filled edge.
    bar_->setBarChangeRate(Vec2(1, 0));
    bar_->setMidpoint(Vec2(0, 0));
    bar_->setPercentage(100);
    barBg_->addChild(bar_);
    expText_->enableOutline(Color4B(0, 0, 0, 255), 1);
    barBg_->addChild(expText_, 1);
    background_->addChild(honorName_);
    bar_->addChild(cursor_);
    // Scales the cursor to the height of the bar: a bar 12 high and a cursor 24 high give 0.5. The
    // test avoids a division by zero when the effect has no height.
    if (cursor_->getHeight() > 0) cursor_->setScale(bar_->getContentSize().height / cursor_->getHeight());
    cursor_->setLength(cursor_->getContentSize().width);
    medal_->setScale(0.5f);
    medal_->setName("player_medal");
    background_->addChild(medal_);
    // Must come last, since it writes to the widgets created above and lays them out.
    updateData();
    return true;
}

void PlayerInfoBar::onEnter() {
    Node::onEnter();
    // The callbacks capture this, so they must not outlive the node. They are registered with this
    // as the key, and onExit removes them by the same key; entering the scene again registers them
    // afresh.
    CustomEventMgr* events = CustomEventMgr::getInstance();
    events->addEvent(
        EventDef::UI_PlayerHeadUpdate, [this](EventCustom*) { updateHeadSprite(); }, this);
    events->addEvent(
        EventDef::UI_PlayerNameUpdate, [this](EventCustom*) { updateName(); }, this);
    events->addEvent(
        EventDef::UI_AccountLogin, [this](EventCustom*) { updateData(); }, this);
    events->addEvent(
        EventDef::UI_AccountLogout, [this](EventCustom*) { updateData(); }, this);
    initEvents();
}

void PlayerInfoBar::onExit() {
    Node::onExit();
    CustomEventMgr::getInstance()->removeAllEvents(this);
}

void PlayerInfoBar::initEvents() {
    // onEnter can run more than once for the same node. The earlier listener is removed first so
    // that one tap is not handled twice.
    if (listener_ != nullptr) EventDispatcher::getInstance().removeListener(listener_.get());
    listener_ = EventListenerTouchOneByOne::create();
    // A touch that onTouchBegan accepts is not passed on to listeners behind the card.
    listener_->setSwallowTouches(true);
    listener_->onTouchBegan = [this](Touch* touch, Event* event) { return onTouchBegan(touch, event); };
    EventDispatcher::getInstance().addNodeListener(listener_, this);
}

// layout comes last because the cursor's position depends on the percentage that updateHonor sets.
void PlayerInfoBar::updateData() {
    updateHeadSprite();
    updateName();
    updateHonor();
    layout();
}

void PlayerInfoBar::updateHeadSprite() {
    if (head_ != nullptr) head_->loadData(saverOf<AccountSaver>()->getAnonymousIcon());
}

// Also refreshes the VIP badge, so a name event brings the level up to date as well.
void PlayerInfoBar::updateName() {
    if (name_ == nullptr) return;
    name_->setString(GameDataMgr::getInst(0)->getPlayerName());
    vip_->setLevel(saverOf<PlayerSaver>()->getVipLevel());
}

// PlayerMgr turns the saved level and experience into the bar's percentage, the full amount shown
// after the slash, and the medal that picks the rank name. With 30 experience out of 120 the text
// reads "30/120". The cursor's place along the bar is not set here but in layout, so a caller that
// changes the experience needs both, as updateData does.
void PlayerInfoBar::updateHonor() {
    if (medal_ == nullptr) return;
    const PlayerSaver* player = saverOf<PlayerSaver>();
    const int level = player->getHonorLevel();
    const int exp = player->getHonorExp();
    PlayerMgr* honours = PlayerMgr::getInstance();
    bar_->setPercentage(static_cast<float>(honours->getHonorPercent(level, exp)));
    expText_->setString(MStringUtils::toString("%d/%d", exp, honours->getFullExp(level)));
    medal_->loadData(level);
    honorName_->setString(StringManager::getInstance()->getHonorName(honours->getMetal(level)));
    // Read back from the bar, so that the cursor and the fill use the same value.
    cursor_->setPercent(bar_->getPercentage());
}

void PlayerInfoBar::layout() {
    if (medal_ == nullptr) return;
    LayoutUtil::layoutParentLeft(background_);
    LayoutUtil::layoutParentLeftTop(head_, 13, -4);
    LayoutUtil::layoutParentLeftTop(name_, 93, -22);
    LayoutUtil::layoutParentLeftTop(barBg_, 93, -52);
    LayoutUtil::layoutParentCenter(bar_);
    LayoutUtil::layoutParentCenter(expText_);
    LayoutUtil::layoutParentLeftTop(honorName_, 102, 0);
    LayoutUtil::layoutParentRightBottom(medal_, -62, 21);
    // The badge is placed against the head, so the head must already have its position.
    LayoutUtil::layoutBottom(vip_, head_, 0, 10);
    const Size bar = bar_->getContentSize();
    // Puts the cursor at the edge of the fill, at half the bar's height: a bar 200 wide at 25
    // percent gives x 50.
    cursor_->setPosition(Vec2(bar.width * bar_->getPercentage() / 100, bar.height / 2));
}

// Tests the small areas before the card as a whole. They lie on the card, so testing the card
// first would send their taps to the settings. Head and VIP badge share one target.
bool PlayerInfoBar::onTouchBegan(Touch* touch, Event*) {
    if (background_ == nullptr || !isVisible()) return false;
    const Vec2 inBar = background_->convertToNodeSpace(touch->getLocation());
    if (head_->getBoundingBox().containsPoint(inBar) || vip_->getBoundingBox().containsPoint(inBar)) {
        openPopup<VipDetailView>();
        return true;
    }
    if (medal_->getBoundingBox().containsPoint(inBar)) {
        openPopup<HonorDetailView>();
        return true;
    }
    // The rectangle starts at 0, 0 because the point is already in the card's own space; its
    // bounding box would be in the parent's space.
    const Size size = background_->getContentSize();
    if (Rect(0, 0, size.width, size.height).containsPoint(inBar)) {
        openPopup<SettingPopup>();
        return true;
    }
    // The tap missed the card, so it is left to other listeners.
    return false;
}
