/*
 * Slides a panel in from the top and animates the honour gained between the player snapshot in
 * UIDataCache and the present PlayerSaver. init shows the earlier state; then the slide, the clear
 * animation, the filling of the bar and the reward follow, each step handing over to the next.
 * busy_ blocks closing from startEnterAction until that chain ends, and enterPending_ holds the
 * slide back until the view is on screen. While the bar moves, update derives the number and the
 * cursor from the bar's percentage. Without a snapshot the saved player stands for both states.
 */
#include "screens/home/HonorShowView.h"

#include "base/LabelEx.h"
#include "base/LabelManager.h"
#include "base/LayoutUtil.h"
#include "base/ResourceManager.h"
#include "base/SkeletonAnimationExt.h"
#include "base/SoundManager.h"
#include "base/SoundsConst.h"
#include "base/SpineDataCache.h"
#include "base/SpinesConst.h"
#include "base/TexturesConst.h"
#include "base/util/EventDef.h"
#include "base/util/MStringUtils.h"
#include "document/GameDataMgr.h"
#include "document/MissionStageSaver.h"
#include "document/PlayerSaver.h"
#include "engine/core/AppearanceActions.h"
#include "engine/core/CompositeActions.h"
#include "engine/core/InstantActions.h"
#include "engine/core/ProgressActions.h"
#include "engine/core/TransformActions.h"
#include "engine/render/ProgressTimer.h"
#include "engine/render/Sprite.h"
#include "managers/ManagerDocs.h"
#include "managers/MaterialMgr.h"
#include "managers/MissionManager.h"
#include "managers/PlayerMgr.h"
#include "managers/StringManager.h"
#include "scenes/SceneManager.h"
#include "scenes/UIDataCache.h"
#include "screens/home/MetalItem.h"
#include "ui/PopupMgr.h"
#include "ui/ProgressCursorEffect.h"
#include "ui/TutorialDialog.h"

using namespace engine;

HonorShowView::~HonorShowView() { ResourceManager::getInstance()->releaseResources(this); }

// A level without a requirement counts as full, which also avoids dividing by zero; 30 of 120
// gives 25.
float HonorShowView::percentOf(int exp, int full) {
    if (full <= 0) return 100.0f;
    return static_cast<float>(exp) * 100.0f / static_cast<float>(full);
}

// updateData writes into the labels, the bar and the medal, so the three build steps come first;
// layout follows because it needs the final texts and the bar's percentage.
bool HonorShowView::init() {
    if (!PopupBase::init()) return false;
    if (!initBackground() || !initLabels() || !initItem()) return false;
    updateData();
    layout();
    return true;
}

bool HonorShowView::initBackground() {
    background_ = ResourceManager::getInstance()->createSprite(this, TexturesConst::HONOR_SHOW_BG);
    if (background_ == nullptr) return false;
    addChild(background_);
    setContentSize(background_->getContentSize());
    skeleton_ = SkeletonAnimationExt::create(
        SpineDataCache::getInstance()->addSpineData(SpinesConst::UI_ZOMBIE_CLEAR[1], 1.0f));
    // The animation is optional: without it the view still opens, and the chain goes straight on
    // to the bar.
    if (skeleton_ != nullptr) {
        background_->addChild(skeleton_, 2);
        skeleton_->setVisible(false);
    }
    return true;
}

bool HonorShowView::initLabels() {
    title_ = LabelManager::createLabel(std::string("-"), 0, 30, 0xFDB239, false);
    honorName_ = LabelManager::createLabel(std::string("-"), 0, 24, 0xFFF5A6, false);
    if (title_ == nullptr || honorName_ == nullptr) return false;
    title_->enableShadow(Color4B(0, 0, 0, 255), Size(1, -1));
    honorName_->enableOutline(Color4B(0, 0, 0, 255), 1);
    background_->addChild(title_);
    background_->addChild(honorName_);
    return true;
}

bool HonorShowView::initItem() {
    ResourceManager* resources = ResourceManager::getInstance();
    barBg_ = resources->createSprite(this, TexturesConst::HONOR_PROGRESS_BG);
    Sprite* fill = resources->createSprite(this, TexturesConst::HONOR_PROGRESS);
    expText_ = LabelManager::createLabel(std::string(), 0, 24, 0xFFFFEC, false);
    cursor_ = createAutoreleased<ProgressCursorEffect>();
    medal_ = createAutoreleased<MetalItem>();
    if (barBg_ == nullptr || fill == nullptr || expText_ == nullptr || cursor_ == nullptr || medal_ == nullptr)
        return false;
    background_->addChild(barBg_);
    bar_ = ProgressTimer::create(fill);
    bar_->setType(ProgressTimer::Type::Bar);
    // Changing along x alone, with the midpoint at the left edge, makes the bar grow from left to
    // right at full height. placeCursor counts on this.
    bar_->setBarChangeRate(Vec2(1, 0));
    bar_->setMidpoint(Vec2(0, 0));
    bar_->setPercentage(100);
    barBg_->addChild(bar_);
    expText_->enableOutline(Color4B(0, 0, 0, 255), 1);
    barBg_->addChild(expText_, 1);
    bar_->addChild(cursor_);
    cursor_->setLength(bar_->getContentSize().width);
    background_->addChild(medal_);
    return true;
}

// Shows the state before the gain, so that startPassAction has a point to start from.
void HonorShowView::updateData() {
    UIDataCache* cache = UIDataCache::getInstance();
    const PlayerSaver* before = cache->getPlayerSnapshot();
    if (before == nullptr) before = saverOf<PlayerSaver>();
    const int level = before->getHonorLevel();
    const int exp = before->getHonorExp();
    PlayerMgr* honours = PlayerMgr::getInstance();
    fullExp_ = honours->getFullExp(level);
    bar_->setPercentage(fullExp_ > 0 ? static_cast<float>(honours->getHonorPercent(level, exp)) : 100.0f);
    expText_->setString(MStringUtils::toString("%d/%d", exp, fullExp_));
    medal_->loadData(level);
    StringManager* strings = StringManager::getInstance();
    honorName_->setString(strings->getHonorName(honours->getMetal(level)));
    MissionManager* missions = MissionManager::getInstance();
    const int type = missions->getMissionType(missions->getCurrentMissionId());
    if (type != 0) {
        title_->setString(strings->getMissionName(type));
    } else {
        // Mission type 0 carries a stage number in its title. The snapshot is asked first, so the
        // number belongs to the same earlier state as the honour shown.
        const MissionStageSaver* stages = cache->getMissionSnapshot();
        if (stages == nullptr) stages = saverOf<MissionStageSaver>();
        title_->setString(
            StringManager::replace(strings->getMissionName(0), MStringUtils::toString(stages->getStageId()), "#", 1));
    }
}

void HonorShowView::layout() {
    if (background_ == nullptr) return;
    LayoutUtil::layoutParentCenter(background_);
    LayoutUtil::layoutParentTop(title_, 0, -3);
    LayoutUtil::layoutParentTop(honorName_, 0, -37);
    LayoutUtil::layoutBottom(medal_, honorName_, 0, -3);
    if (skeleton_ != nullptr) LayoutUtil::layoutParentCenter(skeleton_);
    LayoutUtil::layoutParentBottom(barBg_, 0, 20);
    LayoutUtil::layoutParentCenter(bar_);
    LayoutUtil::layoutParentCenter(expText_);
    // Scales the cursor to the bar's height; a cursor without height is left as it is, since the
    // division would fail.
    if (cursor_->getHeight() > 0) cursor_->setScale(bar_->getContentSize().height / cursor_->getHeight());
    placeCursor();
}

// Puts the cursor at the end of the filled part: on a bar 400 wide at 25 percent it stands at x =
// 100, halfway up.
void HonorShowView::placeCursor() {
    const float percent = bar_->getPercentage();
    cursor_->setPercent(percent);
    const Size bar = bar_->getContentSize();
    cursor_->setPosition(Vec2(bar.width * percent / 100, bar.height / 2));
}

void HonorShowView::setExp(int value) {
    if (expText_ == nullptr) return;
    expText_->setString(MStringUtils::toString("%d/%d", value, fullExp_));
    placeCursor();
}

// Turns the moving bar back into a number: 50 percent of 120 reads 60. The cast drops fractions,
// so the text can lag slightly behind the true value until onActionFinished writes it.
void HonorShowView::update(float) {
    if (bar_ != nullptr) setExp(static_cast<int>(bar_->getPercentage() / 100 * fullExp_));
}

// Anchors the view by its top edge at the parent's top, the resting place from which
// startEnterAction measures the slide. The flag is cleared first, so a held-back slide runs once.
void HonorShowView::onEnterAction() {
    if (getParent() == nullptr) return;
    setAnchorPoint(Vec2(0.5f, 1));
    LayoutUtil::layoutParentTop(this);
    if (!enterPending_) return;
    enterPending_ = false;
    startEnterAction();
}

// Mirrors the entrance: the view moves up by its own height and then removes itself from its
// parent.
void HonorShowView::onCloseAction() {
    runAction(
        Sequence::create({MoveBy::create(SLIDE_SECONDS, Vec2(0, getContentSize().height)), RemoveSelf::create()}));
}

void HonorShowView::startEnterAction() {
    // Set before the running check, so a view still waiting for its turn cannot be closed through
    // onClose either.
    busy_ = true;
    if (!isRunning()) {
        // Queued behind another popup: the slide starts from the top edge once it is shown.
        enterPending_ = true;
        return;
    }
    // Jumps up by the view's own height and slides back down by the same amount, ending exactly
    // where it was placed.
    setPosition(getPosition() + Vec2(0, getContentSize().height));
    runAction(Sequence::create({MoveBy::create(SLIDE_SECONDS, Vec2(0, -getContentSize().height)),
                                CallFunc::create([this] { startZombieClearShowAction(); })}));
}

// The sound plays in any case; if the skeleton or its animation is missing, the finish step is
// called directly so that the chain does not stall.
void HonorShowView::startZombieClearShowAction() {
    SoundManager::getInstance()->playEffect(SoundsConst::STAGE_CLEAR, false);
    if (skeleton_ == nullptr || !skeleton_->checkAnimationExist("tongguan_play")) {
        onZombieClearShowFinished();
        return;
    }
    skeleton_->setVisible(true);
    skeleton_->setCompleteListener([this](TrackEntry*) { onZombieClearShowFinished(); });
    skeleton_->setAnimationExt(0, "tongguan_play", false);
}

// Drops the listener so that the step cannot be triggered again. The bar starts while the skeleton
// is still fading out.
void HonorShowView::onZombieClearShowFinished() {
    if (skeleton_ != nullptr) {
        skeleton_->setCompleteListener(nullptr);
        skeleton_->runAction(FadeOut::create(0.2f));
    }
    startPassAction();
}

// c and e are the present level and experience, d and f the earlier ones. With no change busy_ is
// released at once; within a level the bar runs straight to its new value; after a level-up it
// fills, empties and fills again. From level 3 to 30 of 120 on level 4, it goes to 100, drops to 0
// and rises to 25.
void HonorShowView::startPassAction() {
    const PlayerSaver* now = saverOf<PlayerSaver>();
    const PlayerSaver* before = UIDataCache::getInstance()->getPlayerSnapshot();
    if (before == nullptr) before = now;
    const int c = now->getHonorLevel();
    const int e = now->getHonorExp();
    const int d = before->getHonorLevel();
    const int f = before->getHonorExp();
    PlayerMgr* honours = PlayerMgr::getInstance();
    medal_->loadData(d);
    fullExp_ = honours->getFullExp(d);
    scheduleUpdate();
    if (c == d && e == f) {
        busy_ = false;
        return;
    }
    if (c == d) {
        bar_->runAction(Sequence::create({ProgressTo::create(FILL_SECONDS, percentOf(e, fullExp_)),
                                          CallFunc::create([this] { onActionFinished(); })}));
        return;
    }
    const int g = honours->getFullExp(c);
    // fullExp_ changes in the same step that empties the bar, because update multiplies the two;
    // switching earlier would show the old fill against the new requirement. A rise over several
    // levels still takes a single pass, from d straight to c.
    auto pass = CallFunc::create([this, c, d, g] {
        bar_->setPercentage(0);
        fullExp_ = g;
        medal_->startPassAction(d, c);
        SoundManager::getInstance()->playEffect(SoundsConst::PLAYER_UPGRADE, false);
    });
    bar_->runAction(Sequence::create({ProgressTo::create(LEVEL_UP_SECONDS, 100), pass,
                                      ProgressTo::create(FILL_SECONDS, percentOf(e, g)),
                                      CallFunc::create([this] { onActionFinished(); })}));
}

// Updates stop before the exact value is written, or the next frame would replace it with one
// computed from the bar. Closing is allowed again once the reward has been handed over.
void HonorShowView::onActionFinished() {
    unscheduleUpdate();
    setExp(saverOf<PlayerSaver>()->getHonorExp());
    showReward();
    busy_ = false;
}

// An id of -1 means that no reward is waiting. Resetting it after the display keeps the same
// reward from being shown twice.
void HonorShowView::showReward() {
    PlayerMgr* honours = PlayerMgr::getInstance();
    const int id = honours->getHonorRewardId();
    if (id == -1) return;
    SceneManager::getInstance()->showRewards(MaterialMgr::getRewardItems(id), nullptr);
    honours->setHonorRewardId(-1);
}

// Ignored while the animation runs or a close is under way. The tutorial is resumed only if its
// current node is a dialog of TUTORIAL_GROUP; the cast gives null for no node or another kind, and
// the tutorial is then left alone.
void HonorShowView::onClose() {
    if (busy_ || isClosing()) return;
    GameDataMgr::updateEvent(EventDef::UI_showHonorReward, nullptr);
    PopupBase::onClose();
    auto* dialog = dynamic_cast<TutorialDialog*>(SceneManager::getInstance()->getTutorialNode());
    if (dialog != nullptr && dialog->getGroupId() == TUTORIAL_GROUP) SceneManager::getInstance()->resumeTutorial();
}
