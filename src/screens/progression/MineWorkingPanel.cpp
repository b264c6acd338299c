/*
 * Follows a mine's job from countdown to claim. loadData() sets the mine and the parts that depend
 * on its record, while update() refreshes countdown, reward, button visibility and stripe each
 * frame. A plain claim is settled at once. The two video actions only note a video id in
 * UIDataCache and show the video; the effect comes later, when SYS_AD_COMPLETE reaches
 * onAdVideoComplete(). Both kinds of claim end in showIdle(), which tells the owner through
 * idleCallback_.
 */
#include "screens/progression/MineWorkingPanel.h"

#include "base/CustomEventMgr.h"
#include "base/HighlightButton.h"
#include "base/LabelEx.h"
#include "base/LabelManager.h"
#include "base/LayoutUtil.h"
#include "base/ResourceManager.h"
#include "base/TexturesConst.h"
#include "base/UIHelper.h"
#include "base/util/EventDef.h"
#include "base/util/MStringUtils.h"
#include "config/TextDefine.h"
#include "document/MineItemSaver.h"
#include "engine/core/CompositeActions.h"
#include "engine/core/InstantActions.h"
#include "engine/core/Menu.h"
#include "engine/core/TransformActions.h"
#include "engine/render/ClippingNode.h"
#include "engine/render/DrawNode.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/render/Sprite.h"
#include "managers/MineMgr.h"
#include "managers/StringManager.h"
#include "platform/PlatformHelper.h"
#include "scenes/SceneManager.h"
#include "scenes/UIDataCache.h"
#include "screens/progression/MineAttributes.h"
#include "screens/progression/MineButtons.h"
#include "screens/progression/MineSaverAccess.h"
#include "ui/CommonItem.h"

using namespace engine;

namespace {
// Ten pieces with a step of 65 make a stripe of 650 behind a 490 wide window. Starting one step to
// the left it covers -65 to 585, and after the move 0 to 650, so the window stays filled
// throughout. A change to one of these numbers has to keep that true.
constexpr int STRIPE_PIECES = 10;
constexpr float STRIPE_STEP = 65;
constexpr float STRIPE_SECONDS = 0.8f;
constexpr float VIDEO_BADGE_ROOM = 110;  // the badge's 90 and its 10 on either side
}  // namespace

// Matches the createSprite() calls that name this panel as owner.
MineWorkingPanel::~MineWorkingPanel() { ResourceManager::getInstance()->releaseResources(this); }

bool MineWorkingPanel::init() {
    if (!Node::init()) return false;
    setContentSize(Size(498, 454));
    if (!initBackground() || !initWorkNode() || !initButtons()) return false;
    layout();
    return true;
}

bool MineWorkingPanel::initBackground() {
    background_ = UIHelper::createScale9Sprite(TexturesConst::RESEARCH_PANEL_BG, 64, 39, 16, 16, 16, 16);
    minePicture_ = ResourceManager::getInstance()->createSprite(this, TexturesConst::MINE_PANEL_MINE_BG);
    if (background_ == nullptr || minePicture_ == nullptr) return false;
    background_->setPreferredSize(getContentSize());
    addChild(background_);
    if (!MineAttributes::create(background_, attributes_)) return false;
    // Added after background_, so the picture is drawn above it.
    addChild(minePicture_);
    return true;
}

bool MineWorkingPanel::initWorkNode() {
    ResourceManager* resources = ResourceManager::getInstance();
    workingPicture_ = resources->createSprite(this, TexturesConst::MINE_WORKING);
    statusLabel_ = LabelManager::createLabel("WORKING", 0, 30, 0xFDB239, false);
    countdownLabel_ = LabelManager::createLabel("00:00:00", 0, 48, 0xFDB239, false);
    DrawNode* stencil = DrawNode::create();
    if (workingPicture_ == nullptr || statusLabel_ == nullptr || countdownLabel_ == nullptr || stencil == nullptr)
        return false;
    workingPicture_->setScale(0.6f);
    minePicture_->addChild(workingPicture_);
    minePicture_->addChild(statusLabel_);
    minePicture_->addChild(countdownLabel_);
    // The stencil limits what is seen of the stripe to a width of 490; the rest of its 650 is cut
    // off at the sides.
    stencil->drawSolidRect(Vec2(0, -44), Vec2(490, 44), Color4F(1, 1, 1, 1));
    stencil->setContentSize(Size(490, 44));
    stripeClip_ = ClippingNode::create(stencil);
    stripe_ = Node::create();
    rewardItem_ = createAutoreleased<CommonItem>();
    if (stripeClip_ == nullptr || stripe_ == nullptr || rewardItem_ == nullptr) return false;
    minePicture_->addChild(stripeClip_);
    stripeClip_->setContentSize(stencil->getContentSize());
    stripeClip_->setAnchorPoint(Vec2(0, 0));
    stripe_->setContentSize(Size(STRIPE_STEP * STRIPE_PIECES, 44));
    // Each piece is set directly against the one before it, without a gap, so the pattern repeats
    // evenly from end to end.
    Node* previous = nullptr;
    for (int i = 0; i < STRIPE_PIECES; ++i) {
        Sprite* piece = resources->createSprite(this, TexturesConst::MINE_BAR_WARNING);
        if (piece == nullptr) return false;
        stripe_->addChild(piece);
        if (previous == nullptr) {
            LayoutUtil::layoutParentLeft(piece, 0, 0);
        } else {
            LayoutUtil::layoutRight(piece, previous, 0, 0);
        }
        previous = piece;
    }
    stripeClip_->addChild(stripe_);
    rewardItem_->setScale(0.7f);
    minePicture_->addChild(rewardItem_);
    // Works relative to the parent, so the stripe must already be a child of the clip.
    LayoutUtil::layoutParentLeft(stripe_, -STRIPE_STEP, 0);
    return true;
}

bool MineWorkingPanel::initButtons() {
    StringManager* strings = StringManager::getInstance();
    claimButton_ = MineButtons::create("mine_claim", strings->getString(TextDefine::MINE_CLAIM), Size(154, 66),
                                       Vec2(0, 0), [this](Ref*) { onClaim(); });
    // The video buttons keep their text right of the "FREE" badge (scale 0.5, 10 in from the left).
    const Vec2 besideBadge(VIDEO_BADGE_ROOM / 2, 0);
    doubleClaimButton_ = MineButtons::create("mine_double_claim", strings->getString(TextDefine::MINE_DOUBLE_CLAIM),
                                             Size(250, 66), besideBadge, [this](Ref*) { onClaimVideo(); });
    speedupButton_ = MineButtons::create("mine_speedup", strings->getString(TextDefine::MINE_SPEED_UP), Size(250, 66),
                                         besideBadge, [this](Ref*) { onSpeedup(); });
    if (claimButton_ == nullptr || doubleClaimButton_ == nullptr || speedupButton_ == nullptr) return false;
    for (HighlightButton* button : {doubleClaimButton_, speedupButton_}) {
        Sprite* video = ResourceManager::getInstance()->createSprite(this, TexturesConst::VIDEO_FREE);
        if (video == nullptr) return false;
        video->setScale(0.5f);
        button->addChild(video);
        LayoutUtil::layoutParentLeft(video, 10, 0);
        // Leaves the text 250 - 110 - 12 = 128 on a 250 wide button, so a long translation does
        // not run into the badge.
        button->fitText(button->getContentSize().width - VIDEO_BADGE_ROOM - 12);
    }
    Menu* menu = Menu::create({claimButton_, doubleClaimButton_, speedupButton_});
    if (menu == nullptr) return false;
    menu->setPosition(Vec2(0, 0));
    menu->setContentSize(getContentSize());
    addChild(menu, 1);
    return true;
}

// Runs from init() and again from each loadData(), since a new status text can change the label
// that the countdown hangs under. The moving stripe_ is left out on purpose of this chain: only
// its clip is placed, so a repeat does not disturb the animation.
void MineWorkingPanel::layout() {
    LayoutUtil::layoutParentCenter(background_, 0, 0);
    MineAttributes::layout(attributes_);
    LayoutUtil::layoutParentBottom(minePicture_, 0, 4);
    // The gear, then its status and the countdown under it, all above the warning stripe.
    LayoutUtil::layoutParentTop(workingPicture_, 0, -4);
    LayoutUtil::layoutBottom(statusLabel_, workingPicture_, 0, 0);
    LayoutUtil::layoutBottom(countdownLabel_, statusLabel_, 0, 0);
    LayoutUtil::layoutParentTop(stripeClip_, 0, -172);
    LayoutUtil::layoutBottom(rewardItem_, stripeClip_, 0, -10);
    // The three buttons can share one line under the panel because update() shows the speed-up
    // only while the job runs and the claims only once it is done.
    LayoutUtil::layoutBottom(speedupButton_, background_, 0, -10);
    LayoutUtil::layoutBottomLeft(claimButton_, background_, 0, -10);
    LayoutUtil::layoutBottomRight(doubleClaimButton_, background_, 0, -10);
}

void MineWorkingPanel::loadData(int mineId) {
    mineId_ = mineId;
    MineMgr* mines = MineMgr::getInst();
    const int left = mines->getWorkingLeftTime(mineId);
    statusLabel_->setString(
        StringManager::getInstance()->getString(left > 0 ? TextDefine::MINE_WORKING : TextDefine::MINE_COMPLETE));
    checkBarAnimation(left == 0);
    const MineItemSaver* item = MineSaverAccess::item(mineId);
    const int workers = item != nullptr ? item->getWorkerNum() : 0;
    // Turns the stored duration back into the units getReward() expects; a total of three
    // UNIT_TIMEs gives 3. Without a record, workers and units are both 0.
    const int units = item != nullptr ? item->getTotalTime() / MineMgr::UNIT_TIME : 0;
    const auto [rewardId, rewardAmount] = mines->getReward(mineId, workers, units);
    rewardItem_->loadData(rewardId, rewardAmount, -1);
    MineAttributes::load(attributes_, item != nullptr ? item->getLevel() : 0);
    // Enabled and visible are separate here: this allows one speed-up per job, while update()
    // decides whether the button is seen at all.
    speedupButton_->setEnabled(item != nullptr && item->getSpeeduped() == 0);
    layout();
}

void MineWorkingPanel::onEnter() {
    Node::onEnter();
    // Registered with this panel as the owner, the key by which onExit() removes it. The pair
    // keeps the captured pointer from being called while the panel is off the stage.
    CustomEventMgr::getInstance()->addEvent(
        EventDef::SYS_AD_COMPLETE, [this](EventCustom* event) { onAdVideoComplete(event); }, this);
    scheduleUpdate();
}

void MineWorkingPanel::onExit() {
    CustomEventMgr::getInstance()->removeAllEvents(this);
    Node::onExit();
}

void MineWorkingPanel::update(float) {
    // 0 means that no mine has been loaded yet. Updates can begin as soon as the panel enters the
    // stage, which may be before the first loadData().
    if (mineId_ == 0) return;
    MineMgr* mines = MineMgr::getInst();
    const int left = mines->getWorkingLeftTime(mineId_);
    // Replaces the full job's reward set by loadData() with the one for the work done so far.
    const auto [rewardId, rewardAmount] = mines->getWorkingReward(mineId_);
    countdownLabel_->setString(MStringUtils::toTimeStringHourMinuteSecond(left));
    rewardItem_->loadData(rewardId, rewardAmount, -1);
    const bool done = left == 0;
    // Asked anew each frame, so the video buttons come and go with the supply. A finished job
    // without a video still offers the plain claim; a running one then shows no button.
    const bool videoReady = PlatformHelper::isVideoReady();
    claimButton_->setVisible(done);
    doubleClaimButton_->setVisible(done && videoReady);
    speedupButton_->setVisible(!done && videoReady);
    checkBarAnimation(done);
}

// Called every frame, so it acts only when the state changes. Without stripeMoving_, each frame of
// a running job would add another endless action to the stripe.
void MineWorkingPanel::checkBarAnimation(bool done) {
    if (done && stripeMoving_) {
        stripe_->stopAllActions();
        stripeMoving_ = false;
    } else if (!done && !stripeMoving_) {
        // A stopped stripe may rest anywhere within a step, so it is put back before its position
        // is taken as the start of the loop.
        LayoutUtil::layoutParentLeft(stripe_, -STRIPE_STEP, 0);
        const Vec2 start = stripe_->getPosition();
        // Place jumps back to the start and MoveBy travels one step in 0.8 seconds. Since the
        // pattern repeats every step, the jump from 0 back to -65 is not noticeable.
        stripe_->runAction(RepeatForever::create(
            Sequence::create({Place::create(start), MoveBy::create(STRIPE_SECONDS, Vec2(STRIPE_STEP, 0))})));
        stripeMoving_ = true;
    }
}

void MineWorkingPanel::showIdle() {
    if (idleCallback_) idleCallback_(this);
}

void MineWorkingPanel::onClaim() {
    // The 1 is the plain claim's multiplier; the video claim passes 2. An id of 0 means there is
    // no reward to show, but the page still goes idle.
    const auto [id, amount] = MineMgr::getInst()->claim(mineId_, 1);
    if (id != 0) SceneManager::getInstance()->showReward(id, amount, nullptr);
    showIdle();
}

void MineWorkingPanel::onClaimVideo() {
    // Stored before the video is shown, because the completion event is matched by this id alone.
    UIDataCache::getInstance()->setAdVideoId(VIDEO_DOUBLE_CLAIM);
    PlatformHelper::showAdVideo();
}

void MineWorkingPanel::onSpeedup() {
    UIDataCache::getInstance()->setAdVideoId(VIDEO_SPEEDUP);
    PlatformHelper::showAdVideo();
}

void MineWorkingPanel::onAdVideoComplete(EventCustom*) {
    UIDataCache* cache = UIDataCache::getInstance();
    const int video = cache->getAdVideoId();
    // The event reaches this panel for other screens' videos too. Their ids are left in the cache
    // untouched.
    if (video != VIDEO_SPEEDUP && video != VIDEO_DOUBLE_CLAIM) return;
    // The video is spent: a later video of another screen must not act here again.
    cache->setAdVideoId(0);
    if (video == VIDEO_SPEEDUP) {
        MineMgr::getInst()->speedup(mineId_);
        // Read again after speedup(), so the button reflects the changed record. The page stays
        // open, and the next update() picks up the new remaining time.
        const MineItemSaver* item = MineSaverAccess::item(mineId_);
        speedupButton_->setEnabled(item != nullptr && item->getSpeeduped() == 0);
        return;
    }
    const auto [id, amount] = MineMgr::getInst()->claim(mineId_, 2);
    if (id != 0) SceneManager::getInstance()->showReward(id, amount, nullptr);
    showIdle();
}
