/*
 * Shows the season badge of one ranking and keeps its countdown running. loadData picks the cup
 * name and the picture for the current season and remembers both season and ranking. From onEnter
 * on, update rewrites the countdown at each frame, compares the remembered season with the
 * service's, and asks for new data when the time is up. A touch on the face opens the popup for
 * the ranking last loaded.
 */
#include "screens/campaign/RankRewardButton.h"

#include <algorithm>
#include <limits>

#include "base/LabelEx.h"
#include "base/LabelManager.h"
#include "base/LayoutUtil.h"
#include "base/ResourceManager.h"
#include "base/TexturesConst.h"
#include "base/UIHelper.h"
#include "base/util/MStringUtils.h"
#include "config/TextDefine.h"
#include "engine/base/Rect.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerTouch.h"
#include "engine/core/Touch.h"
#include "engine/render/Sprite.h"
#include "managers/RankMgr.h"
#include "managers/StringManager.h"
#include "net/RankService.h"
#include "screens/campaign/RankRewardPopup.h"
#include "ui/PopupMgr.h"

namespace {

// Indexed by image id minus 1, so the order must follow the ids 1 to 4.
const char* const kBadges[] = {TexturesConst::RANK_REWARD_BTN_BG_1, TexturesConst::RANK_REWARD_BTN_BG_2,
                               TexturesConst::RANK_REWARD_BTN_BG_3, TexturesConst::RANK_REWARD_BTN_BG_4};
// The badge's face, in the node's space: the only place a tap opens the tiers.
constexpr engine::Rect kFace(10, 35, 122, 80);

}  // namespace

RankRewardButton::~RankRewardButton() { ResourceManager::getInstance()->releaseResources(this); }

bool RankRewardButton::init() {
    if (!engine::Node::init()) return false;
    badge_ = ResourceManager::getInstance()->createSprite(this, TexturesConst::RANK_REWARD_BTN_BG_1);
    if (badge_ == nullptr) return false;
    addChild(badge_);
    setContentSize(badge_->getContentSize());
    cupNameLabel_ = LabelManager::createLabel("Cup", 2, 30, 0xFFFFFF, false);
    // Only the badge sprite is required. A label that could not be created stays null, and the
    // later uses check for that.
    if (cupNameLabel_ != nullptr) {
        badge_->addChild(cupNameLabel_);
    }
    countdownLabel_ = LabelManager::createLabel("00:00:00", 0, 30, engine::Color3B(255, 255, 236), false);
    if (countdownLabel_ != nullptr) {
        countdownLabel_->enableShadow(engine::Color4B(0, 0, 0, 255), engine::Size(1, -1), 0);
        badge_->addChild(countdownLabel_);
    }
    captionLabel_ = LabelManager::createLabel(TextDefine::REWARD_PREVIEW, 1, 24, 0xFFFFFF, false);
    if (captionLabel_ != nullptr) {
        badge_->addChild(captionLabel_);
    }
    layout();
    return true;
}

void RankRewardButton::layout() {
    LayoutUtil::layoutParentCenter(badge_);
    // Three lines on the badge: the cup, the season's countdown and the caption.
    const float room = badge_->getContentSize().width - 20;
    // Fitting changes the label's width, so it comes before placing. loadData runs layout again
    // because a new cup name may need another fit.
    if (cupNameLabel_ != nullptr) {
        UIHelper::fitWidth(cupNameLabel_, room);
        LayoutUtil::layoutParentTop(cupNameLabel_, 0, -2);
    }
    if (countdownLabel_ != nullptr) LayoutUtil::layoutParentCenter(countdownLabel_, 0, -2);
    if (captionLabel_ != nullptr) {
        UIHelper::fitWidth(captionLabel_, room);
        LayoutUtil::layoutParentBottom(captionLabel_, 0, 4);
    }
}

void RankRewardButton::loadData(int rankingType) {
    rankingType_ = rankingType;
    // Kept so that update can notice when the service moves on to another season.
    seasonId_ = RankService::getInstance()->getSeasonId();
    RankMgr* ranks = RankMgr::getInst();
    if (cupNameLabel_ != nullptr)
        cupNameLabel_->setString(StringManager::getInstance()->getCupName(ranks->getRankCup(seasonId_, rankingType)));
    const int image = ranks->getRankImageId(seasonId_, rankingType);
    // An id outside 1 to 4 leaves the picture as it is; id 4 takes kBadges[3].
    if (image >= 1 && image <= 4) {
        if (engine::SpriteFrame* frame = ResourceManager::getInstance()->createFrame(this, kBadges[image - 1]))
            badge_->setSpriteFrame(frame);
    }
    layout();
}

void RankRewardButton::update(float) {
    RankService* service = RankService::getInstance();
    // seasonId_ changes only in loadData, so after a season change the visibility is worked out
    // anew at each frame until the badge is loaded again.
    if (service->getSeasonId() != seasonId_)
        setVisible(RankMgr::getInst()->isRankActive(service->getSeasonId(), rankingType_));
    // The time left is held between 0 and the largest 32-bit value before the cast: -5 is shown as
    // 0, and 3000000000 as 2147483647 seconds instead of wrapping to a negative number.
    const int64_t left = std::max<int64_t>(service->getSeasonLeftTime(), 0);
    if (countdownLabel_ != nullptr)
        countdownLabel_->setString(MStringUtils::toTimeStringHourMinuteSecond(
            static_cast<int32_t>(std::min<int64_t>(left, std::numeric_limits<int32_t>::max()))));
    // Without the flag both requests would go out at every frame while the time left is 0.
    if (left < 1 && !refreshRequested_) {
        refreshRequested_ = true;
        service->requestSeasonInfo();
        service->requestGetDayRank(service->getRankAllTypes());
    }
}

bool RankRewardButton::onTouchBegan(engine::Touch* touch) {
    // A badge that is hidden itself or through a parent must let the touch pass to what lies
    // below.
    if (!isVisible() || !UIHelper::isVisibleParent(this)) return false;
    // The touch is converted to node space first, so the face needs no adjusting for the page's
    // scale. It spans x from 10 to 132 and y from 35 to 115.
    if (!kFace.containsPoint(convertToNodeSpace(touch->getLocation()))) return false;
    onRewardShow();
    // Claims the touch, which the listener then swallows. The popup has opened by now, on the
    // press and not on the release.
    return true;
}

void RankRewardButton::onRewardShow() {
    if (RankRewardPopup* popup = RankRewardPopup::create(rankingType_)) PopupMgr::getInstance()->addPopup(popup, false);
}

void RankRewardButton::onEnter() {
    engine::Node::onEnter();
    // onEnter can run more than once, and the listener is kept between runs so that a tap is not
    // handled twice. If the dispatcher refuses it, the pointer is emptied and the next onEnter
    // tries again.
    if (!listener_) {
        listener_ = engine::EventListenerTouchOneByOne::create();
        listener_->setSwallowTouches(true);
        listener_->onTouchBegan = [this](engine::Touch* touch, engine::Event*) { return onTouchBegan(touch); };
        if (!engine::EventDispatcher::getInstance().addNodeListener(listener_, this)) listener_.reset();
    }
    scheduleUpdate();
}

void RankRewardButton::cleanup() {
    engine::Node::cleanup();
    // With the pointer empty, a later onEnter registers a new listener.
    listener_.reset();
}
