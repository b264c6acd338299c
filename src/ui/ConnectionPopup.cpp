/*
 * Waits for one of two custom events, the named reply or the network error, and turns whichever
 * comes first into a single success flag. onEnter starts listening, the request goes out after the
 * opening transition, and onLoaded or onNetworkError records the result through stopLoading.
 * update checks that state on each frame and makes the report once the minimum time and the arming
 * allow it. ended_, failed_ and reported_ carry the outcome between these steps.
 */
#include "ui/ConnectionPopup.h"

#include "base/CustomEventMgr.h"
#include "base/LabelEx.h"
#include "base/LabelManager.h"
#include "base/LayoutUtil.h"
#include "base/SkeletonAnimationExt.h"
#include "base/SpineDataCache.h"
#include "base/SpinesConst.h"
#include "base/TexturesConst.h"
#include "base/UIHelper.h"
#include "base/util/EventDef.h"
#include "base/util/GameClock.h"
#include "config/TextDefine.h"
#include "engine/core/CompositeActions.h"
#include "engine/core/EventCustom.h"
#include "engine/core/InstantActions.h"
#include "engine/render/Scale9Sprite.h"
#include "managers/StringManager.h"
#include "ui/UiServices.h"

using namespace engine;

ConnectionPopup* ConnectionPopup::create(const std::string& eventName, int textId, int64_t minimumMillis) {
    return createAutoreleased<ConnectionPopup>(eventName, textId, minimumMillis);
}

ConnectionPopup::ConnectionPopup(std::string eventName, int textId, int64_t minimumMillis)
    : minimumMillis_(minimumMillis), textId_(textId), eventName_(std::move(eventName)) {}

ConnectionPopup::~ConnectionPopup() = default;

bool ConnectionPopup::init() {
    if (!PopupBase::init()) return false;
    panel_ = UIHelper::createScale9Sprite(TexturesConst::RESEARCH_NUMBER_BG, 64, 64, 16, 16, 16, 16);
    if (panel_ == nullptr) return false;
    panel_->setPreferredSize(Size(500, 240));
    addChild(panel_);
    setContentSize(panel_->getContentSize());

    label_ = LabelManager::createLabel(StringManager::getInstance()->getString(textId_), 0, 28, 0xFFFFEC, false);
    if (label_ != nullptr) {
        label_->setAlignment(TextHAlignment::Center);
        panel_->addChild(label_);
    }
    dog_ = SkeletonAnimationExt::create(SpineDataCache::getInstance()->addSpineData(SpinesConst::DOG[1], 1.0f));
    if (dog_ != nullptr) {
        dog_->setAnimationExt(0, "walk", true);
        panel_->addChild(dog_);
    }
    LayoutUtil::layoutParentCenter(panel_, 0, 0);
    if (dog_ != nullptr) LayoutUtil::layoutParentCenter(dog_, 0, 0);
    if (label_ != nullptr) LayoutUtil::layoutParentCenter(label_, 0, -20);

    // dots_ runs 0, 1, 2, 3 and back to 0, one step per DOT_INTERVAL. The action only counts;
    // update() writes the text when the count differs from shownDots_, whose start of -1 makes the
    // first frame write it too.
    runAction(RepeatForever::create(
        Sequence::create({DelayTime::create(DOT_INTERVAL), CallFunc::create([this] { dots_ = (dots_ + 1) % 4; })})));
    scheduleUpdate();
    startTime_ = GetMonotonicTime();
    return true;
}

void ConnectionPopup::onEnter() {
    PopupBase::onEnter();
    CustomEventMgr* events = CustomEventMgr::getInstance();
    events->addEvent(
        eventName_, [this](EventCustom* event) { onLoaded(event); }, this);
    events->addEvent(
        EventDef::Netowrk_Error, [this](EventCustom*) { onNetworkError(); }, this);
    if (SceneHost* host = UiServices::sceneHost()) host->setKeybackEnabled(false);
}

void ConnectionPopup::onEnterTransitionFinished() {
    PopupBase::onEnterTransitionFinished();
    // requestCallback_ is looked up when the delay ends, so it can still be set after create().
    // The listeners from onEnter() are in place by then, so even an immediate reply is heard.
    runAction(Sequence::create({DelayTime::create(REQUEST_DELAY), CallFunc::create([this] {
                                    if (requestCallback_) requestCallback_();
                                })}));
}

void ConnectionPopup::onExit() {
    CustomEventMgr::getInstance()->removeAllEvents(this);
    if (SceneHost* host = UiServices::sceneHost()) host->setKeybackEnabled(true);
    PopupBase::onExit();
}

void ConnectionPopup::showDots() {
    if (label_ == nullptr) return;
    label_->setString(StringManager::getInstance()->getString(textId_) + std::string(static_cast<size_t>(dots_), '.'));
    shownDots_ = dots_;
}

void ConnectionPopup::update(float dt) {
    (void)dt;
    // Once failed_ is set, a later dot step must not write the waiting text over the error
    // message.
    if (dots_ != shownDots_ && !failed_) showDots();
    if (!ended_ || reported_) return;
    // The minimum must be exceeded, not just reached: with 1000, a difference of 1000 still waits
    // and 1001 passes.
    if (static_cast<int64_t>(GetMonotonicTime() - startTime_) <= minimumMillis_) return;
    // Callers close the popup on the report: not before it accepts closing.
    if (!isArmed()) return;
    unscheduleUpdate();
    reported_ = true;
    // The callback may close the popup, so this reference keeps the object alive until update()
    // returns.
    RefPtr<ConnectionPopup> keep(this);
    if (responseCallback_) responseCallback_(!failed_);
}

void ConnectionPopup::onLoaded(EventCustom* event) {
    // The first outcome wins: a second reply, or a network error after the reply, changes nothing.
    if (ended_) return;
    failed_ = event == nullptr || event->getUserData() == nullptr;
    stopLoading();
}

void ConnectionPopup::onNetworkError() {
    if (ended_) return;
    failed_ = true;
    stopLoading();
}

void ConnectionPopup::stopLoading() {
    ended_ = true;
    // A success leaves the dog walking and the dots cycling until the report is made.
    if (!failed_) return;
    // The failure is shown at once and reported with the minimum time, like a success.
    if (dog_ != nullptr) {
        dog_->pause();
        dog_->setVisible(false);
    }
    if (label_ != nullptr) label_->setString(StringManager::getInstance()->getString(TextDefine::Network_error));
    CustomEventMgr::getInstance()->removeAllEvents(this);
}

bool ConnectionPopup::onTouchBegan(Touch* touch, Event* event) {
    (void)touch;
    (void)event;
    if (ended_ && failed_) onClose();
    return true;
}
