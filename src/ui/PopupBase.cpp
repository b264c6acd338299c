/*
 * Runs a popup's life from entering to removal. Entering starts the opening animation and a timer
 * that sets armed_. From then on a touch outside the box, or a direct onClose call, leaves the
 * manager's lists first and then plays the closing animation, whose last step detaches the node.
 */
#include "ui/PopupBase.h"

#include "base/LayoutUtil.h"
#include "base/SoundManager.h"
#include "base/SoundsConst.h"
#include "base/UIHelper.h"
#include "engine/core/AppearanceActions.h"
#include "engine/core/CompositeActions.h"
#include "engine/core/EaseActions.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerTouch.h"
#include "engine/core/InstantActions.h"
#include "engine/core/Touch.h"
#include "engine/core/TransformActions.h"
#include "ui/PopupMgr.h"

using namespace engine;

PopupBase::~PopupBase() = default;

bool PopupBase::init() {
    if (!Node::init()) return false;
    touchListener_ = EventListenerTouchOneByOne::create();
    touchListener_->setSwallowTouches(true);
    touchListener_->onTouchBegan = [this](Touch* touch, Event* event) { return onTouchBegan(touch, event); };
    EventDispatcher::getInstance().addNodeListener(touchListener_, this);
    return true;
}

void PopupBase::onEnter() {
    Node::onEnter();
    runAction(Sequence::create({DelayTime::create(ARM_DELAY), CallFunc::create([this] { armed_ = true; })}));
    onEnterAction();
}

void PopupBase::onEnterAction() {
    UIHelper::setCascadeOpacityEnabled(this);
    setAnchorPoint(Vec2(0.5f, 0.5f));
    if (getParent() != nullptr) LayoutUtil::layoutParentCenter(this, 0, 0);
    setOpacity(0);
    setScale(0.6f);
    runAction(Spawn::create({Ease::create(ScaleTo::create(0.2f, 1.0f), EaseCurve::BackOut), FadeIn::create(0.2f)}));
    SoundManager::getInstance()->playEffect(SoundsConst::BUTTON_NEXT, false);
}

bool PopupBase::onTouchBegan(Touch* touch, Event* event) {
    (void)event;
    // Returning true claims the touch, so an early tap neither closes the popup nor reaches what
    // lies under it.
    if (!armed_) return true;
    Node* parent = getParent();
    // The bounding box is in the parent's coordinates, so the touch is converted to the same
    // space.
    const Vec2 point = parent != nullptr ? parent->convertToNodeSpace(touch->getLocation()) : touch->getLocation();
    if (!getBoundingBox().containsPoint(point)) {
        // After the dispatch has finished: the close may remove this node.
        runAction(Sequence::create({DelayTime::create(0), CallFunc::create([this] { onClose(); })}));
    }
    return true;
}

void PopupBase::onClose() {
    // Two quick outside taps can each schedule a close; closing_ turns the second into nothing.
    if (!armed_ || closing_) return;
    // The manager gives up its reference in removePopup, and this one keeps the object alive for
    // the lines after it.
    RefPtr<PopupBase> keep(this);
    PopupMgr::getInstance()->removePopup(this);
    onCloseAction();
    closing_ = true;
}

void PopupBase::onCloseAction() {
    SoundManager::getInstance()->playEffect(SoundsConst::BUTTON_BACK, false);
    auto* shrink = Spawn::create({ScaleTo::create(0.1f, 0.6f), FadeOut::create(0.1f)});
    // Run as a sequence so that the removal waits for the 0.1 s shrink and fade.
    runAction(Sequence::create({Ease::create(shrink, EaseCurve::In, 1.0f), RemoveSelf::create()}));
}
