#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/EventDispatcher.h"
#include "engine/core/Touch.h"
#include "engine/render/ClippingNode.h"

namespace engine {

namespace {

const char* const kMotionKey = "scrollview.motion";
const char* const kTouchClockKey = "scrollview.touchclock";

// Fling: speed kept per second, the speed below which it stops, and how long a finger may rest
// before the release and still fling.
constexpr float kFlingDecayPerSecond = 0.0461f;  // 0.95 per frame at 60 frames a second
constexpr float kFlingStopSpeed = 12.0f;
constexpr float kFlingMaxRest = 0.1f;
constexpr float kMinMoveSpan = 1.0f / 60.0f;
// A drag past the ends moves the content by this share of the finger's move.
constexpr float kOverPullFactor = 0.5f;

float clampAxis(float value, float low, float high) { return std::max(low, std::min(high, value)); }

}  // namespace

ScrollView* ScrollView::create(const Size& viewSize, Node* container) {
    return createAutoreleasedWith<ScrollView>(
        [&](ScrollView& view) { return view.initWithViewSize(viewSize, container); });
}

ScrollView::ScrollView() = default;
ScrollView::~ScrollView() = default;

bool ScrollView::initWithViewSize(const Size& viewSize, Node* container) {
    if (!Node::init()) return false;
    clipper_ = ClippingRectangleNode::create(Rect(Vec2(), viewSize));
    if (!clipper_) return false;
    addChild(clipper_);
    Node::setContentSize(viewSize);
    setContainer(container);

    listener_ = EventListenerTouchOneByOne::create();
    listener_->setSwallowTouches(false);
    listener_->onTouchBegan = [this](Touch* touch, Event*) { return handleTouchBegan(touch); };
    listener_->onTouchMoved = [this](Touch* touch, Event*) { handleTouchMoved(touch); };
    listener_->onTouchEnded = [this](Touch* touch, Event*) { handleTouchEnded(touch); };
    listener_->onTouchCancelled = [this](Touch* touch, Event*) { handleTouchCancelled(touch); };
    return EventDispatcher::getInstance().addNodeListener(listener_, this);
}

// ---- geometry ----

void ScrollView::setViewSize(const Size& size) {
    Node::setContentSize(size);
    clipper_->setClippingRegion(Rect(Vec2(), size));
    if (!bounceable_) applyOffset(clampOffset(getContentOffset()));
}

void ScrollView::setContentSize(const Size& size) {
    if (!container_) return;
    container_->setContentSize(size);
    if (!bounceable_) applyOffset(clampOffset(getContentOffset()));
}

const Size& ScrollView::getContentSize() const {
    static const Size kNone;
    return container_ ? container_->getContentSize() : kNone;
}

void ScrollView::setContainer(Node* container) {
    RefPtr<Node> keep(container);
    stopScrolling();
    if (container_) clipper_->removeChild(container_, true);
    container_ = container ? container : Node::create();
    if (!container_) return;
    if (container_->getParent()) container_->removeFromParent(false);
    container_->setIgnoreAnchorPointForPosition(true);
    container_->setPosition(Vec2());
    clipper_->addChild(container_);
}

bool ScrollView::isClippingToBounds() const { return clipper_->isClippingEnabled(); }
void ScrollView::setClippingToBounds(bool clipping) { clipper_->setClippingEnabled(clipping); }

void ScrollView::setBounceable(bool bounceable) {
    bounceable_ = bounceable;
    if (!bounceable_) {
        const Vec2 clamped = clampOffset(getContentOffset());
        if (clamped != getContentOffset()) applyOffset(clamped);
    }
}

// ---- offset ----

Vec2 ScrollView::getContentOffset() const { return container_ ? container_->getPosition() : Vec2(); }

Vec2 ScrollView::getMinContainerOffset() const {
    const Size view = getViewSize();
    if (!container_) return Vec2();
    const Size content = getContentSize();
    const float sx = container_->getScaleX();
    const float sy = container_->getScaleY();
    // Narrow content stays at the left edge; short content stays at the top.
    const float x = std::min(0.0f, view.width - content.width * sx);
    const float y = view.height - content.height * sy;
    return Vec2(x, y);
}

Vec2 ScrollView::getMaxContainerOffset() const {
    const Vec2 min = getMinContainerOffset();
    return Vec2(0.0f, std::max(0.0f, min.y));
}

Vec2 ScrollView::clampOffset(const Vec2& offset) const {
    const Vec2 min = getMinContainerOffset();
    const Vec2 max = getMaxContainerOffset();
    return Vec2(clampAxis(offset.x, min.x, max.x), clampAxis(offset.y, min.y, max.y));
}

void ScrollView::setContentOffset(const Vec2& offset, bool animated) {
    if (animated) {
        setContentOffsetInDuration(offset, kAnimatedScrollDuration);
        return;
    }
    stopScrolling();
    applyOffset(bounceable_ ? offset : clampOffset(offset));
}

void ScrollView::setContentOffsetInDuration(const Vec2& offset, float duration) {
    const Vec2 target = bounceable_ ? offset : clampOffset(offset);
    if (!(duration > 0.0f) || !isRunning()) {
        stopScrolling();
        applyOffset(target);
        return;
    }
    animFrom_ = getContentOffset();
    animTo_ = target;
    animDuration_ = duration;
    animElapsed_ = 0.0f;
    startMotion(Motion::Animating);
}

bool ScrollView::applyOffset(const Vec2& offset) {
    if (!container_ || container_->getPosition() == offset) return false;
    container_->setPosition(offset);
    RefPtr<ScrollView> keep(this);
    onScrolled();
    return true;
}

void ScrollView::onScrolled() {
    if (delegate_) delegate_->scrollViewDidScroll(this);
}

void ScrollView::stopScrolling() {
    if (motion_ == Motion::None) return;
    motion_ = Motion::None;
    velocity_ = Vec2();
    unschedule(kMotionKey);
}

void ScrollView::startMotion(Motion motion) {
    motion_ = motion;
    schedule([this](float dt) { stepMotion(dt); }, kMotionKey);
}

void ScrollView::stepMotion(float dt) {
    if (motion_ == Motion::Animating) {
        stepAnimation(dt);
    } else if (motion_ == Motion::Flinging) {
        stepFling(dt);
    } else {
        unschedule(kMotionKey);
    }
}

void ScrollView::stepAnimation(float dt) {
    animElapsed_ += dt;
    const float t = std::min(1.0f, animElapsed_ / animDuration_);
    const float eased = t * (2.0f - t);
    const Vec2 to = animTo_;
    const bool done = t >= 1.0f;
    if (done) stopScrolling();
    applyOffset(done ? to : animFrom_ + (to - animFrom_) * eased);
}

void ScrollView::stepFling(float dt) {
    const Vec2 start = getContentOffset();
    Vec2 next = start + velocity_ * dt;
    velocity_ *= std::pow(kFlingDecayPerSecond, dt);
    const Vec2 clamped = clampOffset(next);
    bool outOfRange = false;
    if (clamped.x != next.x) {
        velocity_.x = 0.0f;
        outOfRange = true;
    }
    if (clamped.y != next.y) {
        velocity_.y = 0.0f;
        outOfRange = true;
    }
    const bool slow = velocity_.length() < kFlingStopSpeed;
    if (!bounceable_) next = clamped;
    if (slow || (outOfRange && bounceable_)) stopScrolling();
    applyOffset(next);
    if (!isScrolling() && bounceable_) springBack();
}

void ScrollView::springBack() {
    const Vec2 clamped = clampOffset(getContentOffset());
    if (clamped == getContentOffset()) return;
    setContentOffsetInDuration(clamped, kAnimatedScrollDuration);
}

// ---- touches ----

void ScrollView::setTouchEnabled(bool enabled) {
    touchEnabled_ = enabled;
    if (!enabled && isTouching()) {
        endTouch();
        springBack();
    }
}

bool ScrollView::hitsView(const Vec2& worldPoint) const {
    for (const Node* n = this; n; n = n->getParent()) {
        if (!n->isVisible()) return false;
    }
    const Vec2 local = convertToNodeSpace(worldPoint);
    const Size view = getViewSize();
    return Rect(0.0f, 0.0f, view.width, view.height).containsPoint(local);
}

bool ScrollView::handleTouchBegan(Touch* touch) {
    if (!touchEnabled_ || isTouching() || !container_) return false;
    if (!hitsView(touch->getLocation())) return false;
    stopScrolling();
    touchId_ = touch->getId();
    dragging_ = false;
    touchStart_ = touch->getLocation();
    lastMove_ = Vec2();
    sinceLastMove_ = 0.0f;
    lastMoveSpan_ = kMinMoveSpan;
    schedule([this](float dt) { sinceLastMove_ += dt; }, kTouchClockKey);
    return true;
}

Vec2 ScrollView::restrictToDirection(const Vec2& delta) const {
    switch (direction_) {
        case ScrollDirection::Horizontal:
            return Vec2(delta.x, 0.0f);
        case ScrollDirection::Vertical:
            return Vec2(0.0f, delta.y);
        case ScrollDirection::Both:
            return delta;
        case ScrollDirection::None:
            break;
    }
    return Vec2();
}

void ScrollView::handleTouchMoved(Touch* touch) {
    if (touch->getId() != touchId_) return;
    // Moves are measured in the view's own space, so a scaled view still follows the finger.
    const Vec2 here = convertToNodeSpace(touch->getLocation());
    Vec2 move;
    if (!dragging_) {
        // The first move past the threshold catches up with the finger.
        if (touch->getLocation().distance(touchStart_) <= dragThreshold_) return;
        dragging_ = true;
        move = here - convertToNodeSpace(touchStart_);
    } else {
        move = here - convertToNodeSpace(touch->getPreviousLocation());
    }
    move = restrictToDirection(move);
    lastMoveSpan_ = std::max(sinceLastMove_, kMinMoveSpan);
    sinceLastMove_ = 0.0f;
    lastMove_ = move;
    if (move == Vec2()) return;

    const Vec2 current = getContentOffset();
    Vec2 next = current + move;
    const Vec2 clamped = clampOffset(next);
    if (bounceable_) {
        // Past an end the content follows the finger by half.
        if (clamped.x != next.x) next.x = current.x + move.x * kOverPullFactor;
        if (clamped.y != next.y) next.y = current.y + move.y * kOverPullFactor;
    } else {
        next = clamped;
    }
    applyOffset(next);
}

void ScrollView::endTouch() {
    touchId_ = -1;
    dragging_ = false;
    unschedule(kTouchClockKey);
}

void ScrollView::finishDrag(bool withFling) {
    const bool wasDragging = dragging_;
    const bool resting = sinceLastMove_ > kFlingMaxRest;
    const Vec2 speed = lastMove_ / lastMoveSpan_;
    endTouch();
    if (withFling && wasDragging && !resting && speed.length() >= kFlingStopSpeed &&
        clampOffset(getContentOffset()) == getContentOffset()) {
        velocity_ = speed;
        startMotion(Motion::Flinging);
        return;
    }
    springBack();
}

void ScrollView::handleTouchEnded(Touch* touch) {
    if (touch->getId() != touchId_) return;
    finishDrag(true);
}

void ScrollView::handleTouchCancelled(Touch* touch) {
    if (touch->getId() != touchId_) return;
    finishDrag(false);
}

// ---- visibility and drawing ----

Rect ScrollView::visibleRectInContainer() const {
    const Size view = getViewSize();
    if (!container_) return Rect(Vec2(), view);
    return container_->getParentToNodeTransform().apply(Rect(0.0f, 0.0f, view.width, view.height));
}

bool ScrollView::isNodeVisible(const Node* node) const {
    if (!node) return false;
    return visibleRectInContainer().intersectsRect(node->getBoundingBox());
}

void ScrollView::onEnter() {
    Node::onEnter();
    // Registered again on entry: a cleanup (removal for good) drops the listener.
    if (listener_ && !listener_->isRegistered()) EventDispatcher::getInstance().addNodeListener(listener_, this);
}

void ScrollView::onExit() {
    // A touch or a motion does not survive leaving the scene; the content is left in range.
    const bool busy = isTouching() || isScrolling();
    if (isTouching()) endTouch();
    stopScrolling();
    if (busy) applyOffset(clampOffset(getContentOffset()));
    Node::onExit();
}

}  // namespace engine
