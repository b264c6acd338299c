/*
 * Runs a banner of posters that slide in turn, on a timer or by a swipe, and open a scene on a
 * tap. updateData builds the pages through addPoster, which keeps posters_, actions_ and
 * pageEvents_ in step, so one index serves all three. current_ names the page on show, and
 * movePoster changes it when the slide ends; until then moving_ holds back further slides and
 * taps. update advances the page and shows the time left for event pages. A tap runs the page's
 * action directly or, while the server time is not confirmed, after a connection popup succeeds.
 */
#include "screens/home/GamePosterNode.h"

#include <cmath>

#include "base/LabelEx.h"
#include "base/LabelManager.h"
#include "base/LayoutUtil.h"
#include "base/ResourceClass.h"
#include "base/ResourceManager.h"
#include "base/TexturesConst.h"
#include "base/util/EventDef.h"
#include "base/util/MStringUtils.h"
#include "config/TextDefine.h"
#include "engine/core/AppearanceActions.h"
#include "engine/core/CompositeActions.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerTouch.h"
#include "engine/core/InstantActions.h"
#include "engine/core/Touch.h"
#include "engine/core/TransformActions.h"
#include "engine/render/ClippingNode.h"
#include "engine/render/DrawNode.h"
#include "engine/render/Sprite.h"
#include "managers/GameEventMgr.h"
#include "net/CommonServerService.h"
#include "scenes/SceneManager.h"
#include "scenes/UIDataCache.h"
#include "ui/ConnectionPopup.h"
#include "ui/PopupMgr.h"

using namespace engine;

GamePosterNode::~GamePosterNode() { ResourceManager::getInstance()->releaseResources(this); }

bool GamePosterNode::init() {
    if (!Node::init()) return false;
    ResourceManager* resources = ResourceManager::getInstance();
    banner_ = resources->createSprite(this, TexturesConst::POSTER_BANNER);
    marker_ = resources->createSprite(this, TexturesConst::POINT_ON);
    timer_ = LabelManager::createLabel(std::string(), 0, 24, 0xFFFFEC, false);
    if (banner_ == nullptr || marker_ == nullptr || timer_ == nullptr) return false;
    addChild(banner_);
    setContentSize(banner_->getContentSize());
    DrawNode* stencil = DrawNode::create();
    stencil->drawSolidRect(Vec2(0, 0), Vec2(400, 80), Color4F(1, 1, 1, 1));
    // The stencil has the window's size, so a poster is cut off at the edges while it slides in or
    // out.
    window_ = ClippingNode::create(stencil);
    window_->setContentSize(Size(400, 80));
    banner_->addChild(window_);
    timer_->setAnchorPoint(Vec2(1, 0));
    timer_->enableShadow(Color4B(0, 0, 0, 255), Size(1, -1));
    banner_->addChild(timer_);
    banner_->addChild(marker_, 1);
    updateData();
    layout();
    return true;
}

void GamePosterNode::onEnter() {
    Node::onEnter();
    scheduleUpdate();
    initEvents();
}

void GamePosterNode::initEvents() {
    // Entering again replaces the old listener, so one touch is not handled twice.
    if (listener_ != nullptr) EventDispatcher::getInstance().removeListener(listener_.get());
    listener_ = EventListenerTouchOneByOne::create();
    listener_->setSwallowTouches(true);
    listener_->onTouchBegan = [this](Touch* touch, Event* event) { return onTouchBegan(touch, event); };
    listener_->onTouchEnded = [this](Touch* touch, Event* event) { onTouchEnded(touch, event); };
    EventDispatcher::getInstance().addNodeListener(listener_, this);
}

void GamePosterNode::addPoster(Sprite* poster, std::function<void()> action, int eventId) {
    // Pages start hidden; updateData shows the first and movePoster the one coming in.
    poster->setVisible(false);
    window_->addChild(poster);
    posters_.push_back(poster);
    actions_.push_back(std::move(action));
    pageEvents_.push_back(eventId);
    // A page is kept even if its dot cannot be made, so dots_ may be shorter than posters_ and its
    // size is checked before it is indexed.
    if (Sprite* dot = ResourceManager::getInstance()->createSprite(this, TexturesConst::POINT_OFF)) {
        banner_->addChild(dot);
        dots_.push_back(dot);
    }
}

void GamePosterNode::updateData() {
    ResourceManager* resources = ResourceManager::getInstance();
    if (CommonServerService::getInstance()->isInDiscount()) {
        if (Sprite* poster = resources->createSprite(this, TexturesConst::AD_WEEKLYSALE_50)) {
            addPoster(
                poster,
                [] {
                    UIDataCache::getInstance()->setShopTabIdx(0);
                    SceneManager::getInstance()->goScene(SceneManager::SHOP, true);
                },
                -1);
        }
    }
    // Pages before this index belong to no event: 1 while the discount poster is there, otherwise
    // 0.
    fixedCount_ = static_cast<int>(posters_.size());
    const std::vector<int> events = GameEventMgr::getInstance()->getActiveEvents();
    for (size_t i = 0; i < events.size(); ++i) {
        const std::string path = ResourceClass::getAdImgs(events[i]);
        // An event without its poster picture gets no page.
        Sprite* poster = path.empty() ? nullptr : resources->createSprite(this, path);
        if (poster == nullptr) continue;
        // The tab is the event's place among the active events, not its page number. With the
        // discount on and three events of which the second has no picture, the pages are the sale,
        // tab 0 and tab 2.
        const int tab = static_cast<int>(i);
        addPoster(
            poster,
            [tab] {
                UIDataCache::getInstance()->setEventTabIdx(tab);
                SceneManager::getInstance()->goScene(SceneManager::EVENT, true);
            },
            events[i]);
    }
    current_ = 0;
    if (!posters_.empty()) {
        posters_[0]->setVisible(true);
        LayoutUtil::layoutParentCenter(posters_[0]);
    }
}

int GamePosterNode::getPageEvent(int page) const {
    return page >= 0 && page < static_cast<int>(pageEvents_.size()) ? pageEvents_[page] : -1;
}

void GamePosterNode::layout() {
    if (banner_ == nullptr) return;
    LayoutUtil::layoutParentCenter(banner_);
    LayoutUtil::layout(window_, 0.5f, 1, banner_, 0.5f, 1, true, 0, -12);
    LayoutUtil::layoutParentRightBottom(timer_, -10, 2);
    for (size_t i = 0; i < dots_.size(); ++i) {
        if (i == 0) {
            LayoutUtil::layoutParentLeftBottom(dots_[0], 14, 10);
        } else {
            LayoutUtil::layoutRight(dots_[i], dots_[i - 1], 10, 0);
        }
    }
    marker_->setVisible(!dots_.empty());
    // With no dots the marker is hidden and stays where it is.
    if (current_ < static_cast<int>(dots_.size())) LayoutUtil::layoutCenter(marker_, dots_[current_]);
}

void GamePosterNode::update(float dt) {
    elapsed_ += dt;
    std::string text;
    const int event = getPageEvent(current_);
    // The discount page has event id -1 and so shows no time.
    if (current_ >= fixedCount_ && event != -1) {
        const int left = GameEventMgr::getInstance()->getLeftTime(event);
        if (left != 0) text = MStringUtils::toTimeStringHourMinuteSecond(left);
    }
    // The label is touched only when the text differs, which spares setting the same string on
    // each frame.
    if (timer_->getString() != text) timer_->setString(text);
    if (!moving_ && elapsed_ > PAGE_SECONDS && posters_.size() > 1) {
        // The remainder leads from the last page back to the first: with 3 pages, 2 is followed by
        // (2 + 1) % 3 = 0.
        movePoster(current_, (current_ + 1) % static_cast<int>(posters_.size()));
        elapsed_ = 0;
    }
}

void GamePosterNode::movePoster(int from, int to) {
    const int count = static_cast<int>(posters_.size());
    // A slide to the same page, to an index out of range or during another slide is ignored.
    if (moving_ || from == to || from < 0 || to < 0 || from >= count || to >= count) return;
    moving_ = true;
    Sprite* outgoing = posters_[from];
    Sprite* incoming = posters_[to];
    const float width = outgoing->getBoundingBox().size.width;
    // A higher page comes in from the right and a lower one from the left. With a width of 400,
    // going from 0 to 1 starts the new poster at +400 and moves both by -400; the wrap from the
    // last page to 0 runs the other way.
    const float direction = to > from ? 1.0f : -1.0f;
    incoming->setVisible(true);
    incoming->setPosition(outgoing->getPosition() + Vec2(direction * width, 0));
    outgoing->runAction(MoveBy::create(MOVE_SECONDS, Vec2(-direction * width, 0)));
    // Both posters move for the same time, so when the call at the end runs, the new one stands
    // where the old one was. current_ changes only here, so the timer text belongs to the old page
    // during the slide.
    incoming->runAction(Sequence::create(
        {MoveBy::create(MOVE_SECONDS, Vec2(-direction * width, 0)), CallFunc::create([this, to, outgoing] {
             outgoing->setVisible(false);
             current_ = to;
             moving_ = false;
         })}));
    // Stops a marker animation still running from an earlier slide, so that two do not compete.
    marker_->stopAllActions();
    Vec2 target = marker_->getPosition();
    if (to < static_cast<int>(dots_.size())) target = dots_[to]->getPosition();
    // The marker shrinks and fades out, jumps to the new dot unseen, and grows back there, 0.2
    // seconds in all.
    marker_->runAction(
        Sequence::create({Spawn::create({ScaleTo::create(0.1f, 0), FadeOut::create(0.1f)}), Place::create(target),
                          Spawn::create({ScaleTo::create(0.1f, 1), FadeIn::create(0.1f)})}));
    // Restarting the count gives a page reached by a swipe its full time on show.
    elapsed_ = 0;
}

bool GamePosterNode::checkTimeValid(int index) {
    // True tells the caller to run the action itself. On false the caller must not, because the
    // popup's response runs it once the time has loaded.
    if (CommonServerService::getInstance()->isServerTimeCorrected()) return true;
    ConnectionPopup* popup = ConnectionPopup::create(EventDef::CommonService_loadTime, TextDefine::Connecting, 200);
    if (popup == nullptr) return false;
    popup->setRequestCallback([] { CommonServerService::getInstance()->init(nullptr, true); });
    popup->setResponseCallback([this, index](bool success) {
        if (success && index >= 0 && index < static_cast<int>(actions_.size())) actions_[index]();
    });
    PopupMgr::getInstance()->addPopup(popup, false);
    return false;
}

bool GamePosterNode::onTouchBegan(Touch* touch, Event*) {
    if (getParent() == nullptr || !isVisible()) return false;
    // Answering true claims the touch, so onTouchEnded receives its end; a touch outside the
    // banner passes on.
    return getBoundingBox().containsPoint(getParent()->convertToNodeSpace(touch->getLocation()));
}

void GamePosterNode::onTouchEnded(Touch* touch, Event*) {
    if (moving_) return;
    const float dx = touch->getLocation().x - touch->getStartLocation().x;
    // A move longer than SWIPE counts as a swipe and never as a tap, even on the first or last
    // page, where a swipe outwards has no page to go to.
    if (std::fabs(dx) > SWIPE) {
        if (dx > 0 && current_ > 0) movePoster(current_, current_ - 1);
        if (dx < 0 && current_ < static_cast<int>(posters_.size()) - 1) movePoster(current_, current_ + 1);
        return;
    }
    const bool inside =
        getParent() != nullptr && getBoundingBox().containsPoint(getParent()->convertToNodeSpace(touch->getLocation()));
    // The size check covers a banner without pages, where current_ is 0 and actions_ is empty. The
    // time check comes last, so a touch that ends outside opens no popup.
    if (inside && current_ < static_cast<int>(actions_.size()) && checkTimeValid(current_)) actions_[current_]();
}
