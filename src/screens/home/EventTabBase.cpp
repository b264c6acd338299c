/*
 * Draws one tab of the events list and keeps its countdown. init() lays two titles over each other
 * in the unselected look, and setSelected() shows one of them and changes the frame's picture.
 * onEnter() starts the frame updates only for events that run out; for the others it hides the
 * countdown.
 */
#include "screens/home/EventTabBase.h"

#include "base/LabelEx.h"
#include "base/LabelManager.h"
#include "base/LayoutUtil.h"
#include "base/ResourceManager.h"
#include "base/TexturesConst.h"
#include "base/UIHelper.h"
#include "base/util/MStringUtils.h"
#include "engine/base/Ref.h"
#include "engine/render/Sprite.h"
#include "managers/GameEventMgr.h"

using namespace engine;

EventTabBase* EventTabBase::createTabBase(int eventId, const std::string& iconPath, const std::string& title,
                                          float iconScale) {
    return createAutoreleased<EventTabBase>(eventId, iconPath, title, iconScale);
}

EventTabBase::EventTabBase(int eventId, std::string iconPath, std::string title, float iconScale)
    : iconPath_(std::move(iconPath)), titleText_(std::move(title)), eventId_(eventId), iconScale_(iconScale) {}

EventTabBase::~EventTabBase() { ResourceManager::getInstance()->releaseResources(this); }

// The card and the supply box get false here, so their tabs are never scheduled for updates.
bool EventTabBase::hasCountdown(int eventId) {
    return GameEventMgr::isGiftpack(eventId) || eventId == GameEventMgr::EVENT_WEEKLY_SALE ||
           eventId == GameEventMgr::EVENT_WEEKLY_MISSION;
}

bool EventTabBase::init() {
    if (!TableViewCell::init()) return false;
    setContentSize(Size(WIDTH, HEIGHT));
    ResourceManager* resources = ResourceManager::getInstance();
    frame_ = resources->createSprite(this, TexturesConst::EVENT_TAB_DOWN);
    icon_ = resources->createSprite(this, iconPath_);
    title_ = LabelManager::createLabel(titleText_, 1, 30, 0xFFFFFF, false);
    selectedTitle_ = LabelManager::createLabel(titleText_, 2, 30, 0xFFFFFF, false);
    countdown_ = LabelManager::createLabel("00:00:00", 0, 24, 0xFFF5A6, false);
    if (frame_ == nullptr || icon_ == nullptr || title_ == nullptr || selectedTitle_ == nullptr ||
        countdown_ == nullptr)
        return false;
    addChild(frame_);
    addChild(icon_);
    icon_->setScale(iconScale_);
    // Both titles get the same alignment, width limit and margin, so the text stays in place when
    // the selection swaps them.
    for (LabelEx* title : {title_, selectedTitle_}) {
        title->setHorizontalAlignment(TextHAlignment::Right);
        addChild(title);
        // Room between the icon and the right margin.
        UIHelper::fitWidth(title, WIDTH - 30 - 90);
        LayoutUtil::layoutParentRight(title, -30, 0);
    }
    // This matches the frame picture chosen above: a new tab looks unselected until
    // setSelected(true) is called.
    selectedTitle_->setVisible(false);
    addChild(countdown_, 1);
    LayoutUtil::layoutParentLeft(frame_);
    LayoutUtil::layoutParentLeft(icon_, 10, 0);
    // On the frame, under the title and clear of the icon: the corner below it is the frame's
    // edge.
    countdown_->setAnchorPoint(Vec2(1, 0.5f));
    countdown_->setPosition(WIDTH - 30, 26);
    return true;
}

void EventTabBase::onEnter() {
    TableViewCell::onEnter();
    if (hasCountdown(eventId_)) {
        scheduleUpdate();
    } else {
        countdown_->setVisible(false);
    }
}

void EventTabBase::update(float) {
    const int64_t left = GameEventMgr::getInstance()->getLeftTime(eventId_);
    // The text is made anew only when the value changes, while the visibility below is set on
    // every frame. At 0 or less the countdown disappears, and it returns if the event gets time
    // again.
    if (left != lastLeft_) {
        lastLeft_ = left;
        countdown_->setString(MStringUtils::toTimeStringHourMinuteSecond(static_cast<int32_t>(left)));
    }
    countdown_->setVisible(left > 0);
}

void EventTabBase::setSelected(bool selected) {
    // A repeated call changes nothing, which spares the frame lookup when the selection is merely
    // confirmed.
    if (selected == selected_) return;
    selected_ = selected;
    SpriteFrame* look = ResourceManager::getInstance()->createFrame(
        this, selected ? TexturesConst::EVENT_TAB_UP : TexturesConst::EVENT_TAB_DOWN);
    // If the new picture cannot be had, the frame keeps the old one and the titles still switch.
    if (look != nullptr) frame_->setSpriteFrame(look);
    // The two pictures may differ in size, so the frame is set against the left edge again.
    LayoutUtil::layoutParentLeft(frame_);
    title_->setVisible(!selected);
    // Taken as the opposite of the other title, so exactly one of the two is shown.
    selectedTitle_->setVisible(!title_->isVisible());
}
