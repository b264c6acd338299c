/*
 * Shows stage progress on a card and animates it from a stored snapshot to the live document. init
 * draws the snapshot; onEnter and the UI_passStage event then run onAnimationStart, which compares
 * both states for the current difficulty tab and picks a plain refresh, a filling bar or a change
 * of card. While the bar fills, update makes the cursor follow it. Both animations end in
 * updateData(false), so the card finishes on live values whatever the animation showed.
 */
#include "screens/campaign/MissionMainButton.h"

#include <string>

#include "base/CustomEventMgr.h"
#include "base/LabelEx.h"
#include "base/LabelManager.h"
#include "base/LayoutUtil.h"
#include "base/ResourceManager.h"
#include "base/TexturesConst.h"
#include "base/UIHelper.h"
#include "base/util/EventDef.h"
#include "config/TextDefine.h"
#include "document/GameDataMgr.h"
#include "document/MissionStageSaver.h"
#include "engine/core/AppearanceActions.h"
#include "engine/core/CompositeActions.h"
#include "engine/core/InstantActions.h"
#include "engine/core/ProgressActions.h"
#include "engine/core/TransformActions.h"
#include "engine/render/ProgressTimer.h"
#include "engine/render/Sprite.h"
#include "managers/MissionManager.h"
#include "managers/StringManager.h"
#include "scenes/UIDataCache.h"
#include "ui/ProgressCursorEffect.h"

using namespace engine;

MissionMainButton::~MissionMainButton() { ResourceManager::getInstance()->releaseResources(this); }

bool MissionMainButton::init() {
    if (!Node::init()) return false;
    card_ = ResourceManager::getInstance()->createSprite(this, TexturesConst::MISSION_ITEM_BG);
    if (card_ == nullptr) return false;
    addChild(card_);
    setContentSize(card_->getContentSize());
    addContent();
    // Starting from the snapshot gives onAnimationStart an old state to animate away from. If
    // there is no snapshot, the live state is drawn at once.
    updateData(true);
    return true;
}

// Fills whatever card_ points to at the moment, and so serves both init and a change of stage.
// Each run replaces the member pointers, after which updateData and layout work on the new card's
// parts.
void MissionMainButton::addContent() {
    ResourceManager* resources = ResourceManager::getInstance();
    selection_ = resources->createSprite(this, TexturesConst::MISSION_ITEM_SELECTED);
    if (selection_ != nullptr) {
        card_->addChild(selection_);
        selection_->setVisible(false);
    }
    nameLabel_ = LabelManager::createLabel(std::string(), 0, 30, 0xfdb239, false);
    card_->addChild(nameLabel_);
    bloodBackground_ = resources->createSprite(this, TexturesConst::MISSION_BLOOD_BG);
    if (bloodBackground_ != nullptr) card_->addChild(bloodBackground_);
    // Cleared because a second run may fail to create the bar; the pointers would then still lead
    // to the bar of the old card, which is removed after its fade.
    progressBar_ = nullptr;
    cursor_ = nullptr;
    if (Sprite* blood = resources->createSprite(this, TexturesConst::MISSION_MAIN_BLOOD); blood && bloodBackground_) {
        progressBar_ = ProgressTimer::create(blood);
        progressBar_->setType(ProgressTimer::Type::Bar);
        // The midpoint at the left and a change rate of 1 in x and 0 in y make the bar grow from
        // left to right at full height.
        progressBar_->setMidpoint(Vec2(0, 0));
        progressBar_->setBarChangeRate(Vec2(1, 0));
        progressBar_->setPercentage(100);
        bloodBackground_->addChild(progressBar_);
        cursor_ = createAutoreleased<ProgressCursorEffect>();
        if (cursor_ != nullptr) {
            progressBar_->addChild(cursor_);
            // Scales the cursor to the height of the bar: a cursor 40 high on a bar 20 high gets
            // scale 0.5. The test keeps a zero height out of the division.
            if (cursor_->getHeight() > 0)
                cursor_->setScale(progressBar_->getContentSize().height / cursor_->getHeight());
            cursor_->setLength(progressBar_->getContentSize().width);
        }
    }
    eliteLabel_ = LabelManager::createLabel(TextDefine::ELITE_ZOMBIE_ATTACK, 0, 30, Color3B(255, 255, 236), false);
    eliteLabel_->setVisible(false);
    card_->addChild(eliteLabel_);
    clearLabel_ = LabelManager::createLabel(TextDefine::CLEAR, 0, 42, 0xffffec, false);
    card_->addChild(clearLabel_);
    // Lets the labels and the bar fade together with the card when onAnimationStart changes its
    // opacity.
    UIHelper::setCascadeOpacityEnabled(card_);
}

void MissionMainButton::layout() {
    LayoutUtil::layoutParentCenter(card_);
    if (selection_ != nullptr) LayoutUtil::layoutParentCenter(selection_);
    // The blood background is placed first because the elite label and the name take their
    // positions from it.
    if (bloodBackground_ != nullptr) {
        LayoutUtil::layoutParentLeftBottom(bloodBackground_, 10, 5);
        LayoutUtil::layoutCenter(eliteLabel_, bloodBackground_);
        LayoutUtil::layoutTopLeft(nameLabel_, bloodBackground_, 0, 5);
    }
    LayoutUtil::layoutParentCenter(clearLabel_);
    if (progressBar_ != nullptr) {
        LayoutUtil::layoutParentCenter(progressBar_);
        if (cursor_ != nullptr) {
            const Size bar = progressBar_->getContentSize();
            cursor_->setPosition(bar.width * progressBar_->getPercentage() / 100, bar.height / 2);
        }
    }
}

void MissionMainButton::updateData(bool fromSnapshot) {
    MissionStageSaver* saver = fromSnapshot ? UIDataCache::getInstance()->getMissionSnapshot() : nullptr;
    if (saver == nullptr) saver = GameDataMgr::getInst(0)->getMissionSaver();
    if (saver == nullptr) return;
    MissionManager* missions = MissionManager::getInstance();
    const int tab = UIDataCache::getInstance()->getDifficultTabId();
    const int stage = saver->getDifficultStageId(tab);
    const int exp = saver->getDifficultExp(tab);
    const int full = missions->getMainMissionFullExp(stage);
    const bool clear = missions->isMapClear(stage);
    // Example: exp 30 of 120 gives 25 percent. A stage without a full amount gives 0 instead of a
    // division by zero.
    const float percent = full > 0 ? static_cast<float>(exp) * 100.0f / static_cast<float>(full) : 0.0f;
    if (progressBar_ != nullptr) progressBar_->setPercentage(percent);
    if (cursor_ != nullptr) {
        cursor_->setPercent(percent);
        cursor_->setVisible(exp != 0 && !clear);
    }
    // The mission name is a template whose "#" gives way to the stage number.
    nameLabel_->setString(
        StringManager::replace(StringManager::getInstance()->getMissionName(0), std::to_string(stage), "#", 1));
    nameLabel_->setVisible(!clear);
    eliteLabel_->setVisible(exp >= full && !clear);
    clearLabel_->setVisible(clear);
    // The bar shares its place with the elite label, so it is shown only while neither that label
    // nor the clear label is. This reads the flags set just above and has to follow them.
    if (bloodBackground_ != nullptr)
        bloodBackground_->setVisible(!eliteLabel_->isVisible() && !clearLabel_->isVisible());
    layout();
}

// Runs on entering and again on each UI_passStage event. Only the selected difficulty tab is
// compared; progress under another tab starts no animation here.
void MissionMainButton::onAnimationStart() {
    MissionStageSaver* snapshot = UIDataCache::getInstance()->getMissionSnapshot();
    MissionStageSaver* live = GameDataMgr::getInst(0)->getMissionSaver();
    const int tab = UIDataCache::getInstance()->getDifficultTabId();
    if (snapshot == nullptr) {
        updateData(false);
    } else if (snapshot->getDifficultStageId(tab) == live->getDifficultStageId(tab)) {
        // Same stage, other exp: the bar waits 0.3 s and then runs for 1 s to the live percentage.
        // With 30 of 120 in the snapshot and 60 in the live document it goes from 25 to 50. The
        // labels change only at the end, so the elite label does not appear before the bar has
        // filled.
        if (snapshot->getDifficultExp(tab) != live->getDifficultExp(tab) && progressBar_ != nullptr) {
            const int full = MissionManager::getInstance()->getMainMissionFullExp(live->getDifficultStageId(tab));
            const float target =
                full > 0 ? static_cast<float>(live->getDifficultExp(tab)) * 100.0f / static_cast<float>(full) : 0.0f;
            progressBar_->runAction(
                Sequence::create({DelayTime::create(0.3f), ProgressTo::create(1.0f, target), CallFunc::create([this] {
                                      unscheduleUpdate();
                                      layout();
                                      onAnimationFinished();
                                  })}));
            // Taking the present percentage as already shown leaves the cursor alone in update
            // until the bar really moves.
            shownPercent_ = progressBar_->getPercentage();
        }
    } else {
        // Another stage: the old card waits 1.2 s, then fades and drifts right by a twentieth of
        // its width until 1.5 s, and is removed. The new card comes in from 1.6 s to 1.9 s, so the
        // two are never seen moving together.
        const Vec2 shift(card_->getContentSize().width / 20, 0);
        Sprite* old = card_;
        old->runAction(Sequence::create({DelayTime::create(1.2f),
                                         Spawn::create({FadeOut::create(0.3f), MoveBy::create(0.3f, shift)}),
                                         RemoveSelf::create()}));
        Sprite* fresh = ResourceManager::getInstance()->createSprite(this, TexturesConst::MISSION_ITEM_BG);
        if (fresh != nullptr) {
            addChild(fresh);
            // Must be set before addContent, which hangs the new parts on card_.
            card_ = fresh;
            addContent();
            updateData(false);
            fresh->setOpacity(0);
            // updateData has just centred the card through layout, so the shift to the left has to
            // come after it; MoveBy then brings the card back to the centre.
            fresh->setPosition(fresh->getPositionX() - shift.x, fresh->getPositionY());
            fresh->runAction(Sequence::create({DelayTime::create(1.2f), DelayTime::create(0.4f),
                                               Spawn::create({FadeIn::create(0.3f), MoveBy::create(0.3f, shift)}),
                                               CallFunc::create([this] { onAnimationFinished(); })}));
        }
    }
    // The old pulse is stopped and the colour reset first, so that repeated calls do not stack
    // several tints on one label. By now eliteLabel_ belongs to the new card if the stage changed.
    eliteLabel_->stopAllActions();
    eliteLabel_->setColor(Color3B(255, 255, 255));
    eliteLabel_->runAction(RepeatForever::create(
        Sequence::create({TintTo::create(0.3f, 255, 0, 0), TintTo::create(0.3f, 255, 255, 255)})));
}

void MissionMainButton::update(float) {
    if (progressBar_ == nullptr || cursor_ == nullptr) return;
    const float percent = progressBar_->getPercentage();
    // Skips frames on which the bar stands still. The initial -1 matches no percentage, so the
    // first frame gets through unless onAnimationStart has set the value.
    if (percent == shownPercent_) return;
    shownPercent_ = percent;
    const Size bar = progressBar_->getContentSize();
    // The cursor is as long as the filled part and sits at its end: a bar 200 wide at 25 percent
    // gives length 50 and x = 50.
    cursor_->setLength(bar.width * percent / 100);
    cursor_->setVisible(percent > 0);
    cursor_->setPosition(bar.width * percent / 100, bar.height / 2);
}

bool MissionMainButton::isSelected() const { return selection_ != nullptr && selection_->isVisible(); }

void MissionMainButton::selected() {
    if (selection_ != nullptr) selection_->setVisible(true);
}

void MissionMainButton::unselected() {
    if (selection_ != nullptr) selection_->setVisible(false);
}

void MissionMainButton::onEnter() {
    Node::onEnter();
    // The callback captures this, so it is registered under this as its owner; onExit removes it
    // by the same key.
    CustomEventMgr::getInstance()->addEvent(
        EventDef::UI_passStage, [this](EventCustom*) { onAnimationStart(); }, this);
    onAnimationStart();
    scheduleUpdate();
}

void MissionMainButton::onExit() {
    CustomEventMgr::getInstance()->removeAllEvents(this);
    Node::onExit();
}
