/*
 * Plays one group's steps in order, moving on with touches. Each entry into a scene schedules
 * step(), which types a text, opens a hole over a control or finishes the group. The touch
 * handlers lead to process(), which either parks the dialog or calls step() again. Flags gate the
 * handlers: busy_ and typing_ make them swallow touches without effect, accepting_ turned off lets
 * touches through, and pendingFocus_ holds back a hole until the step's text has been tapped.
 * stepIndex_ and focusIndex_ only move forward after init, so a dialog taken off one scene goes on
 * from there in the next.
 */
#include "ui/TutorialDialog.h"

#include <algorithm>

#include "base/LabelEx.h"
#include "base/LabelManager.h"
#include "base/LayoutUtil.h"
#include "base/ResourceClass.h"
#include "base/ResourceManager.h"
#include "base/TexturesConst.h"
#include "base/UIHelper.h"
#include "base/util/DataHelper.h"
#include "document/GameDataMgr.h"
#include "document/TutorialSaver.h"
#include "engine/base/Log.h"
#include "engine/core/AppearanceActions.h"
#include "engine/core/CompositeActions.h"
#include "engine/core/Director.h"
#include "engine/core/EaseActions.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerTouch.h"
#include "engine/core/EventTouch.h"
#include "engine/core/InstantActions.h"
#include "engine/core/Touch.h"
#include "engine/core/TransformActions.h"
#include "engine/render/ClippingNode.h"
#include "engine/render/DrawNode.h"
#include "engine/render/LayerColor.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrame.h"
#include "managers/ManagerDocs.h"
#include "managers/StringManager.h"
#include "ui/UiServices.h"

using namespace engine;

namespace {
constexpr const char* STEP_KEY = "tutorial.step";
constexpr const char* ARROW_DELAY_KEY = "tutorial.arrow";
constexpr float TEXT_HEIGHT = 150;
constexpr float TEXT_BOX_HEIGHT = 220;

// The two moves cancel out, so each 0.4 s round ends where it began and can repeat without
// drifting.
ActionInterval* bob(float dy) {
    return Sequence::create({MoveBy::create(0.2f, Vec2(0, dy)), MoveBy::create(0.2f, Vec2(0, -dy))});
}
}  // namespace

TutorialDialog* TutorialDialog::create(int groupId, const FocusNodes& focusNodes, float delay) {
    return createAutoreleasedWith<TutorialDialog>(
        [&](TutorialDialog& dialog) { return dialog.init(groupId, focusNodes, delay); });
}

TutorialDialog::~TutorialDialog() { ResourceManager::getInstance()->releaseResources(this); }

bool TutorialDialog::init(int groupId, const FocusNodes& focusNodes, float delay) {
    if (!Node::init()) return false;
    groupId_ = groupId;
    delay_ = delay;
    setFocusNodes(focusNodes);
    // buildParts reads this size for the dim layer and the text width, so it must be set first.
    setContentSize(Director::getInstance()->getVisibleSize());
    buildParts();
    if (textBox_ == nullptr) return false;
    steps_ = TutorialMgr::getInstance()->getSteps(groupId);
    stepIndex_ = 0;
    focusIndex_ = 0;
    listener_ = EventListenerTouchOneByOne::create();
    listener_->setSwallowTouches(true);
    listener_->onTouchBegan = [this](Touch* touch, Event*) { return touchBegan(touch); };
    listener_->onTouchMoved = [this](Touch* touch, Event*) { touchMoved(touch); };
    listener_->onTouchEnded = [this](Touch* touch, Event*) { touchEnded(touch); };
    EventDispatcher::getInstance().addNodeListener(listener_, this);
    layout();
    return true;
}

void TutorialDialog::buildParts() {
    ResourceManager* resources = ResourceManager::getInstance();
    const Size size = getContentSize();
    // The inverted clip draws the dim layer everywhere except under the stencil, so the stencil's
    // rectangle is the hole. Its anchor counts for positioning, which lets showFocus place it by
    // the hole's centre.
    stencil_ = LayerColor::create(Color4B(255, 255, 255, 255), 0, 0);
    stencil_->setIgnoreAnchorPointForPosition(false);
    dimClip_ = ClippingNode::create(stencil_);
    dimClip_->setInverted(true);
    dimClip_->setAnchorPoint(Vec2(0.5f, 0.5f));
    addChild(dimClip_);

    focusFrame_ = UIHelper::createScale9Sprite(TexturesConst::TUTORIAL_FOCUS, 64, 64, 18, 18, 18, 18);
    dim_ = LayerColor::create(Color4B(0, 0, 0, 255), size.width, size.height);
    hand_ = resources->createSprite(this, TexturesConst::TUTORIAL_HAND);
    focusArrow_ = resources->createSprite(this, TexturesConst::TUTORIAL_ARROW);
    actor_ = resources->createSprite(this, TexturesConst::TUTORIAL_ACTOR_1);
    textBox_ = UIHelper::createScale9Sprite(TexturesConst::TUTORIAL_TEXT_BG, 128, 220, 32, 32, 32, 32);
    nextArrow_ = resources->createSprite(this, TexturesConst::TUTORIAL_ARROW);
    nameBg_ = resources->createSprite(this, TexturesConst::TUTORIAL_NAME_BG);
    if (focusFrame_ == nullptr || hand_ == nullptr || focusArrow_ == nullptr || actor_ == nullptr ||
        textBox_ == nullptr || nextArrow_ == nullptr || nameBg_ == nullptr) {
        // A null textBox_ is the sign of failure that init checks, so one missing part here makes
        // the whole creation fail.
        textBox_ = nullptr;
        return;
    }
    focusFrame_->setVisible(false);
    addChild(focusFrame_);
    dim_->setIgnoreAnchorPointForPosition(false);
    dim_->setOpacity(127);
    dimClip_->addChild(dim_);
    hand_->setVisible(false);
    hand_->setAnchorPoint(Vec2(0.15f, 0.85f));
    addChild(hand_, 5);
    focusArrow_->setVisible(false);
    addChild(focusArrow_, 1);

    const float textWidth = size.width - actor_->getContentSize().width - 150;
    DrawNode* textStencil = DrawNode::create();
    textStencil->drawSolidRect(Vec2(0, 0), Vec2(textWidth, TEXT_HEIGHT), Color4F(1, 1, 1, 1));
    textClip_ = ClippingNode::create(textStencil);
    textClip_->setContentSize(Size(textWidth, TEXT_HEIGHT));
    textBox_->setPreferredSize(Size(size.width, TEXT_BOX_HEIGHT));
    textLabel_ = LabelManager::createLabel(std::string(), 0, 30, 0xFFFFEC, false);
    if (textLabel_ != nullptr) {
        textLabel_->setDimensions(textWidth - 20, 0);
        textClip_->addChild(textLabel_);
    }
    textBox_->addChild(nextArrow_);
    textBox_->addChild(textClip_);
    textBox_->addChild(actor_);
    textBox_->addChild(nameBg_);
    addChild(textBox_);
    nameLabel_ = LabelManager::createLabel(StringManager::getInstance()->getNPCName(1), 0, 36, 0xFFF5A6, false);
    if (nameLabel_ != nullptr) {
        nameLabel_->setAnchorPoint(Vec2(0, 0.5f));
        nameLabel_->enableShadow(Color4B(0, 0, 0, 255), Size(1, -1), 0);
        nameLabel_->setPosition(128, 60);
        nameBg_->addChild(nameLabel_);
        fitName();
    }
    UIHelper::setCascadeOpacityEnabled(textBox_);
    textBox_->setVisible(false);
    dimClip_->setVisible(false);
}

// Sets the home positions. showText calls this again before a slide-in, since its moves are
// relative and must start from a known place. textClip_ is placed before nameBg_, which is aligned
// to it.
void TutorialDialog::layout() {
    LayoutUtil::layoutParentCenter(dim_, 0, 0);
    LayoutUtil::layoutParentCenter(dimClip_, 0, 0);
    LayoutUtil::layoutParentBottom(textBox_, 0, 0);
    LayoutUtil::layoutParentLeftBottom(actor_, 0, 0);
    LayoutUtil::layoutParentLeftTop(textClip_, actor_->getContentSize().width + 35, -20);
    if (textLabel_ != nullptr) LayoutUtil::layoutParentLeftTop(textLabel_, 10, -10);
    LayoutUtil::layoutParentRightBottom(nextArrow_, -47, 25);
    LayoutUtil::layoutTopLeft(nameBg_, textClip_, -120, -20);
}

// A long name is narrowed to stay on its plate, right of the actor's picture.
void TutorialDialog::fitName() {
    // Resetting the scale first drops the narrowing of the previous name. The label starts 128
    // from the plate's left edge and keeps 24 free on the right, so a 300 wide plate leaves 148
    // for the name.
    nameLabel_->setScaleX(LabelEx::getLanguageScaleX());
    nameLabel_->setScaleY(1);
    UIHelper::fitWidth(nameLabel_, nameBg_->getContentSize().width - 128 - 24);
}

TutorialDialog::FocusNodes TutorialDialog::getFocusNodes() const {
    FocusNodes nodes;
    for (const auto& node : focusNodes_) {
        node->retain();
        nodes.push_back(node.get());
    }
    return nodes;
}

void TutorialDialog::setFocusNodes(const FocusNodes& nodes) {
    focusNodes_.clear();
    for (Node* node : nodes) focusNodes_.emplace_back(node);
}

void TutorialDialog::onEnter() {
    Node::onEnter();
    // Runs on each entry, so a dialog that was paused and added to another scene picks up with the
    // step at stepIndex_.
    active(delay_);
}

void TutorialDialog::active(float delay) {
    busy_ = true;
    scheduleOnce([this](float) { step(); }, delay, STEP_KEY);
}

void TutorialDialog::step() {
    accepting_ = true;
    busy_ = false;
    if (stepIndex_ >= static_cast<int>(steps_.size())) {
        // Leaving the parent can drop the last reference, and groupId_ is still read afterwards.
        // The callback runs first, while the dialog is still in the tree.
        RefPtr<TutorialDialog> keep(this);
        if (callback_) callback_(this);
        removeFromParent();
        if (auto* saver = saverOf<TutorialSaver>()) saver->tutorial(groupId_);
        GameDataMgr::getInst(0)->save();
        if (SceneHost* host = UiServices::sceneHost()) host->setTutorialNode(nullptr);
        return;
    }
    const TutorialStep& current = steps_[static_cast<size_t>(stepIndex_)];
    text_ = StringManager::getInstance()->getTutorialDesc(current.textId);
    bytesShown_ = 0;
    currentFocus_ = current.focus;
    pause_ = current.pause;
    // npcId_ starts at 1, matching the name and picture set in buildParts, so a first step by NPC
    // 1 changes nothing here.
    if (current.npcId != npcId_) showNpc(current.npcId);
    const int index = stepIndex_++;
    // Text wins when a step has both: it is typed first, and showText keeps the focus pending for
    // the next touch.
    if (current.textId > 0) {
        showText();
    } else if (current.focus) {
        pendingFocus_ = false;
        textBox_->setVisible(false);
        if (!showFocus()) {
            skipFocusStep();
            // skipFocusStep has already run the following step, so going on here would overwrite
            // that step's state.
            return;
        }
        focusShown_ = true;
    }
    // The box counts as visible even while it slides in, so touches have no effect until
    // finishTyping clears the flag.
    typing_ = textBox_->isVisible();
    if (groupId_ == GROUP_BATTLE_SWIPE && index == 1) showHand();
}

void TutorialDialog::showNpc(int npcId) {
    npcId_ = npcId;
    if (nameLabel_ != nullptr) {
        nameLabel_->setString(StringManager::getInstance()->getNPCName(npcId));
        fitName();
    }
    if (SpriteFrame* frame = ResourceManager::getInstance()->createFrame(this, ResourceClass::getNpcImg(npcId)))
        actor_->setSpriteFrame(frame);
}

void TutorialDialog::hideFocus() {
    stencil_->setContentSize(Size(0, 0));
    dimClip_->setVisible(false);
    focusFrame_->setVisible(false);
    focusArrow_->setVisible(false);
    nextArrow_->setVisible(false);
    focusShown_ = false;
}

void TutorialDialog::showText() {
    hideFocus();
    pendingFocus_ = currentFocus_;
    // An open box only starts typing anew. A closed one fades in and slides 50 up, while the actor
    // waits 0.3 s, slides in for 0.25 s and then starts the typing, 0.55 s in total.
    if (textBox_->isVisible()) {
        nextArrow_->setVisible(false);
        startTyping();
    } else {
        if (textLabel_ != nullptr) textLabel_->setString(std::string());
        textBox_->setOpacity(0);
        actor_->setOpacity(0);
        nameBg_->setVisible(false);
        layout();
        actor_->setPosition(actor_->getPosition() + Vec2(-50, 0));
        actor_->runAction(Sequence::create(
            {DelayTime::create(0.3f),
             Spawn::create({Ease::create(MoveBy::create(0.25f, Vec2(50, 0)), EaseCurve::Out), FadeIn::create(0.25f)}),
             CallFunc::create([this] {
                 nameBg_->setVisible(true);
                 startTyping();
             })}));
        textBox_->setPosition(textBox_->getPosition() + Vec2(0, -50));
        textBox_->runAction(
            Spawn::create({Ease::create(MoveBy::create(0.3f, Vec2(0, 50)), EaseCurve::Out), FadeIn::create(0.3f)}));
    }
    textBox_->setVisible(true);
}

void TutorialDialog::startTyping() { scheduleUpdate(); }

void TutorialDialog::update(float dt) {
    const int length = static_cast<int>(text_.size());
    if (bytesShown_ < length) {
        // Aims at 100 a second: a 0.035 s frame asks for 3, and a 0.005 s frame would ask for 0
        // but is raised to 1 so that typing keeps advancing.
        const int count = std::max(1, static_cast<int>(dt * 100));
        bytesShown_ = std::min(length, bytesShown_ + DataHelper::getUtf8Length(text_, bytesShown_, count));
        if (textLabel_ == nullptr) return;
        textLabel_->setString(text_.substr(0, static_cast<size_t>(bytesShown_)));
        // Text taller than the clip is aligned to the bottom, so the newest lines stay in view and
        // the oldest move out at the top.
        if (textLabel_->getContentSize().height > textClip_->getContentSize().height) {
            LayoutUtil::layoutParentBottom(textLabel_, 0, 0);
        } else {
            LayoutUtil::layoutParentLeftTop(textLabel_, 10, -10);
        }
        return;
    }
    // Reached one frame after the last byte was shown, or at once for an empty text, so a step
    // with an empty text also ends its typing.
    unscheduleUpdate();
    scheduleOnce([this](float) { finishTyping(); }, 0.3f, ARROW_DELAY_KEY);
}

void TutorialDialog::finishTyping() {
    typing_ = false;
    nextArrow_->setVisible(true);
    // The last bob may have been stopped between its two moves, so the arrow goes back to its
    // place before a new one starts.
    nextArrow_->stopAllActions();
    LayoutUtil::layoutParentRightBottom(nextArrow_, -47, 25);
    nextArrow_->runAction(RepeatForever::create(bob(-15)));
}

Rect TutorialDialog::getNodeFocus() {
    Rect rect;
    // The index advances even when the node is missing, which keeps later focus steps matched to
    // their own nodes.
    const int index = focusIndex_++;
    if (index >= static_cast<int>(focusNodes_.size())) return rect;
    Node* node = focusNodes_[static_cast<size_t>(index)].get();
    if (node->getParent() == nullptr) return rect;
    const Rect box = node->getBoundingBox();
    const Vec2 world = node->getParent()->convertToWorldSpace(box.origin);
    const Vec2 local = convertToNodeSpace(world);
    const Size size = getContentSize();
    // Hole positions count from the dialog's centre, where dimClip_ sits. In a 640 x 960 dialog a
    // control with its corner at (100, 200) gives (-220, -280).
    return Rect(local.x - size.width / 2, local.y - size.height / 2, box.size.width, box.size.height);
}

bool TutorialDialog::showFocus() {
    // Has to be worked out before getNodeFocus, which advances focusIndex_. The rectangle alone
    // could not tell a missing node from one of zero size.
    const bool present = focusIndex_ < static_cast<int>(focusNodes_.size()) &&
                         focusNodes_[static_cast<size_t>(focusIndex_)]->getParent() != nullptr;
    const Rect hole = getNodeFocus();
    if (!present) {
        QV_LOGW("tutorial: group %d step %d has no focus node at index %d; step skipped", groupId_, stepIndex_,
                focusIndex_ - 1);
        return false;
    }
    textBox_->setVisible(false);
    dimClip_->setVisible(true);
    focusArrow_->setVisible(true);
    stencil_->setContentSize(hole.size);
    stencil_->setPosition(hole.getMidX(), hole.getMidY());
    const Size size = getContentSize();
    focusFrame_->setVisible(true);
    focusFrame_->setPreferredSize(hole.size);
    focusFrame_->setPosition(stencil_->getPosition() + Vec2(size.width / 2, size.height / 2));
    focusArrow_->stopAllActions();
    LayoutUtil::layoutTop(focusArrow_, focusFrame_, 0, 0);
    focusArrow_->runAction(RepeatForever::create(bob(15)));
    showHand();
    return true;
}

void TutorialDialog::skipFocusStep() {
    // Clears what the skipped step had set, pause_ included, before running the next one. Several
    // missing nodes in a row are passed by recursion until a step can be shown or the group ends.
    hideFocus();
    pendingFocus_ = false;
    textBox_->setVisible(false);
    typing_ = false;
    pause_ = false;
    step();
}

void TutorialDialog::showHand() {
    if (groupId_ == GROUP_SKILL_DRAG) {
        hand_->stopAllActions();
        // Each 1.8 s round starts by undoing the last one, which left the hand faded out, 80 to
        // the left of the hole's centre and 200 above it.
        hand_->runAction(RepeatForever::create(
            Sequence::create({CallFunc::create([this] {
                                  hand_->setVisible(true);
                                  hand_->setOpacity(255);
                                  const Size size = getContentSize();
                                  hand_->setPosition(stencil_->getPosition() + Vec2(size.width / 2, size.height / 2));
                              }),
                              DelayTime::create(0.5f), MoveBy::create(0.5f, Vec2(-80, 200)), DelayTime::create(0.3f),
                              FadeOut::create(0.5f)})));
    } else if (groupId_ == GROUP_BATTLE_SWIPE) {
        hand_->stopAllActions();
        hand_->setVisible(true);
        LayoutUtil::layoutParentRight(hand_, -100, 50);
        hand_->runAction(RepeatForever::create(
            Sequence::create({MoveBy::create(0.5f, Vec2(0, -200)), MoveBy::create(0.5f, Vec2(0, 200))})));
    }
}

Rect TutorialDialog::getHoleRect() const {
    const Size size = getContentSize();
    const Size hole = stencil_->getContentSize();
    const Vec2 centre = stencil_->getPosition() + Vec2(size.width / 2, size.height / 2);
    return Rect(centre.x - hole.width / 2, centre.y - hole.height / 2, hole.width, hole.height);
}

bool TutorialDialog::holeContains(const Vec2& dimPoint) const {
    return stencil_->getBoundingBox().containsPoint(dimPoint);
}

bool TutorialDialog::touchBegan(Touch* touch) {
    // Claiming the touch swallows it; the other two handlers test the same flags and do nothing
    // with it.
    if (busy_ || typing_) return true;
    // Off while replayTap sends its copy, so the copy passes this dialog and can reach the control
    // below.
    if (!accepting_) return false;
    if (!focusShown_ && pendingFocus_) {
        pendingFocus_ = false;
        touchDown_ = Vec2(-1e9f, -1e9f);  // this touch only opens the hole
        if (!showFocus()) {
            skipFocusStep();
            return true;
        }
        focusShown_ = true;
        return true;
    }
    touchDown_ = dimClip_->convertToNodeSpace(touch->getLocation());
    // In the drag group a touch that starts on the hole goes live to the battle, so the player
    // performs the real drag. stopAttackMode comes before the battle sees the touch.
    if (groupId_ == GROUP_SKILL_DRAG && holeContains(touchDown_)) {
        if (SceneHost* host = UiServices::sceneHost()) {
            if (TutorialBattleInput* battle = host->getBattleInput()) {
                forwarded_ = true;
                battle->stopAttackMode();
                battle->touchBegan(touch);
            }
        }
    }
    return true;
}

void TutorialDialog::touchMoved(Touch* touch) {
    if (busy_ || typing_ || !forwarded_) return;
    if (SceneHost* host = UiServices::sceneHost()) {
        if (TutorialBattleInput* battle = host->getBattleInput()) battle->touchMoved(touch);
    }
}

void TutorialDialog::touchEnded(Touch* touch) {
    if (busy_ || typing_) return;
    // In this group a touch that was not forwarded does not advance the tutorial when it is
    // lifted.
    if (groupId_ == GROUP_SKILL_DRAG && !forwarded_) return;
    const Vec2 end = dimClip_->convertToNodeSpace(touch->getLocation());
    const bool onHole = holeContains(end) && holeContains(touchDown_);
    if (forwarded_) {
        forwarded_ = false;
        if (SceneHost* host = UiServices::sceneHost()) {
            if (TutorialBattleInput* battle = host->getBattleInput()) battle->touchEnded(touch);
        }
        if (onHole) return;  // the drag ended back on the button: nothing was cast
        focusShown_ = false;
        process();
        return;
    }
    if (focusShown_) {
        if (onHole) replayTap(touch);
        return;
    }
    if (!pendingFocus_) process();
}

void TutorialDialog::replayTap(Touch* touch) {
    // The dispatch runs later from the scheduler, so the touch is copied into a member that lives
    // until then.
    replayed_ = std::make_unique<Touch>();
    replayed_->set(touch->getId(), touch->getLocation(), touch->getPreviousLocation(), touch->getStartLocation());
    accepting_ = false;
    RefPtr<TutorialDialog> keep(this);
    scheduleOnce(
        [this](float) {
            // The control's handler may take the dialog down, and process still needs it
            // afterwards.
            RefPtr<TutorialDialog> hold(this);
            EventTouch began(TouchPhase::Began, replayed_.get());
            EventDispatcher::getInstance().dispatch(began);
            EventTouch ended(TouchPhase::Ended, replayed_.get());
            EventDispatcher::getInstance().dispatch(ended);
            accepting_ = true;
            process();
        },
        0, "tutorial.replay");
}

void TutorialDialog::process() {
    if (pause_) {
        // pauseTutorial takes the dialog off its scene, and the lines after it still use its
        // members. stepIndex_ already points at the next step, which runs after the next entry.
        RefPtr<TutorialDialog> keep(this);
        if (SceneHost* host = UiServices::sceneHost()) host->pauseTutorial();
        stencil_->setContentSize(Size(0, 0));
        focusFrame_->setVisible(false);
        focusArrow_->setVisible(false);
        dimClip_->setVisible(false);
        textBox_->setVisible(false);
        return;
    }
    step();
}
