/*
 * Builds a horizontal value control from ready-made nodes and turns touches into an integer value.
 * The picture follows from percent_: setPercent clamps it, and refreshBall derives the ball's
 * place, the ball node that shows and the uncut part of the progress. touchId_ holds the press, -1
 * when there is none, and decides which moves and releases count. A touch runs from onTouchBegan
 * through dragTo to percentAt and setPercent, with notify reporting the steps. initWithParts must
 * succeed first, since later calls use the bar and ball without a null check.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/Touch.h"
#include "engine/render/ClippingNode.h"
#include "engine/render/Sprite.h"

namespace engine {

namespace {

Node* pictureOrNull(const std::string& file) { return file.empty() ? nullptr : Sprite::create(file); }

// Moves the node so that its bounding box starts at the point, whatever its anchor.
void placeBox(Node* node, const Vec2& boxOrigin) {
    // The distance from the box's corner to the position stays the same when the node moves, so it
    // can be measured wherever the node stands now.
    const Vec2 fromBox = node->getPosition() - node->getBoundingBox().origin;
    node->setPosition(boxOrigin + fromBox);
}

// Places the node's bounding box centred on the point.
void centreBox(Node* node, const Vec2& centre) {
    const Size size = node->getBoundingBox().size;
    placeBox(node, Vec2(centre.x - size.width * 0.5f, centre.y - size.height * 0.5f));
}

}  // namespace

Slider* Slider::create(Node* bar, Node* progress, Node* ball, Node* ballPressed, Node* ballDisabled) {
    return createAutoreleasedWith<Slider>(
        [&](Slider& s) { return s.initWithParts(bar, progress, ball, ballPressed, ballDisabled); });
}

Slider* Slider::createFromFiles(const std::string& barFile, const std::string& ballFile,
                                const std::string& ballPressedFile, const std::string& ballDisabledFile,
                                const std::string& progressFile) {
    Node* bar = pictureOrNull(barFile);
    Node* ball = pictureOrNull(ballFile);
    // Only these two stop the creation; an optional picture that fails to load comes back null and
    // is left out, as with an empty name.
    if (!bar || !ball) {
        QV_LOGE("slider: cannot load the bar \"%s\" or the ball \"%s\"", barFile.c_str(), ballFile.c_str());
        return nullptr;
    }
    return create(bar, pictureOrNull(progressFile), ball, pictureOrNull(ballPressedFile),
                  pictureOrNull(ballDisabledFile));
}

Slider::Slider() = default;
Slider::~Slider() = default;

bool Slider::initWithParts(Node* bar, Node* progress, Node* ball, Node* ballPressed, Node* ballDisabled) {
    if (!Node::init() || !bar || !ball) return false;
    // All parts are checked before the first addChild, so a refusal here leaves every node with
    // the parent it had.
    for (Node* part : {bar, progress, ball, ballPressed, ballDisabled}) {
        if (part && part->getParent()) {
            QV_LOGE("slider: a part already has a parent");
            return false;
        }
    }
    bar_ = bar;
    progress_ = progress;
    ball_ = ball;
    ballPressed_ = ballPressed;
    ballDisabled_ = ballDisabled;
    setAnchorPoint(Vec2(0.5f, 0.5f));

    addChild(bar_, 0);
    progressClip_ = ClippingRectangleNode::create(Rect());
    if (!progressClip_) return false;
    addChild(progressClip_, 1);
    if (progress_) progressClip_->addChild(progress_);
    for (Node* b : {ball_, ballPressed_, ballDisabled_}) {
        if (b) addChild(b, 2);
    }
    // Needs progressClip_ in place, because refreshBall sets its region.
    layoutParts();

    listener_ = EventListenerTouchOneByOne::create();
    listener_->setSwallowTouches(true);
    listener_->onTouchBegan = [this](Touch* t, Event*) { return onTouchBegan(t); };
    listener_->onTouchMoved = [this](Touch* t, Event*) { onTouchMoved(t); };
    listener_->onTouchEnded = [this](Touch* t, Event*) { onTouchEnded(t, false); };
    listener_->onTouchCancelled = [this](Touch* t, Event*) { onTouchEnded(t, true); };
    return EventDispatcher::getInstance().addNodeListener(listener_, this);
}

void Slider::layoutParts() {
    const Size size = bar_->getBoundingBox().size;
    setContentSize(size);
    placeBox(bar_, Vec2());
    if (progress_) {
        const float height = progress_->getBoundingBox().size.height;
        placeBox(progress_, Vec2(0.0f, (size.height - height) * 0.5f));
    }
    refreshBall();
}

void Slider::refreshBall() {
    const Size size = getContentSize();
    // A maximum of 0 counts as fraction 0 instead of dividing by zero. A value of 25 out of 100 on
    // a bar 200 wide gives x = 50, which is both the ball's centre and the right end of the clip.
    const float fraction = maxPercent_ > 0 ? static_cast<float>(percent_) / static_cast<float>(maxPercent_) : 0.0f;
    const float x = size.width * fraction;
    for (Node* b : {ball_, ballPressed_, ballDisabled_}) {
        if (b) centreBox(b, Vec2(x, size.height * 0.5f));
    }
    // Which ball shows: disabled, pressed, else the normal one.
    Node* shown = ball_;
    if (!enabled_ && ballDisabled_)
        shown = ballDisabled_;
    else if (enabled_ && isBallPressed() && ballPressed_)
        shown = ballPressed_;
    for (Node* b : {ball_, ballPressed_, ballDisabled_}) {
        if (b) b->setVisible(b == shown);
    }
    if (progress_) {
        const Rect box = progress_->getBoundingBox();
        // The clip is to cut only at the value, so it covers the taller of bar and progress. A
        // progress 30 high on a bar 20 high spans -5 to 25, and the region gets that full height.
        const float low = std::min(0.0f, box.getMinY());
        const float high = std::max(size.height, box.getMaxY());
        progressClip_->setClippingRegion(Rect(0.0f, low, x, high - low));
        progress_->setVisible(x > 0.0f);
    }
}

void Slider::setPercent(int percent) {
    // The lower bound is applied last and wins: a negative maximum leaves the value at 0.
    percent = std::min(percent, maxPercent_);
    percent = std::max(percent, 0);
    percent_ = percent;
    refreshBall();
}

void Slider::setMaxPercent(int maxPercent) {
    // The value keeps its number, not its share of the bar: 50 of 100 becomes 50 of 200, and the
    // ball moves from the middle to a quarter.
    maxPercent_ = maxPercent;
    setPercent(percent_);
}

void Slider::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // Ends the press with Cancel. With touchId_ at -1 the finger's later moves and release no
    // longer match, so no Up follows.
    if (!enabled_ && isBallPressed()) {
        touchId_ = -1;
        notify(SliderEventType::Cancel);
    }
    refreshBall();
}

int Slider::percentAt(float x) const {
    const float width = getContentSize().width;
    if (!(width > 0.0f) || maxPercent_ <= 0) return 0;
    const float fraction = std::max(0.0f, std::min(1.0f, x / width));
    // Rounds to the nearest step: on a width of 200 with a maximum of 10, x = 33 gives 1.65 and so
    // 2.
    return static_cast<int>(std::lround(fraction * static_cast<float>(maxPercent_)));
}

void Slider::notify(SliderEventType type) {
    if (!callback_) return;
    // The callback may drop the last reference to the slider; this one lasts until it has
    // returned.
    RefPtr<Slider> keep(this);
    EventCallback callback = callback_;  // the callback may replace itself
    callback(this, type);
}

bool Slider::onTouchBegan(Touch* touch) {
    // A second finger is not claimed while the first holds the ball.
    if (!enabled_ || isBallPressed()) return false;
    for (const Node* n = this; n; n = n->getParent()) {
        if (!n->isVisible()) return false;
    }
    const Vec2 p = convertToNodeSpace(touch->getLocation());
    const Rect ballBox = ball_->getBoundingBox();
    const Size size = getContentSize();
    // The strip that takes touches is as tall as the taller of bar and ball, so a thin bar is
    // still easy to hit.
    const float low = std::min(0.0f, ballBox.getMinY());
    const float high = std::max(size.height, ballBox.getMaxY());
    const bool onBall = ballBox.containsPoint(p);
    const bool onBar = Rect(0.0f, low, size.width, high - low).containsPoint(p);
    if (!onBall && !onBar) return false;

    touchId_ = touch->getId();
    // Keeps the ball from jumping when grabbed off centre: held 6 units to the right, dragTo
    // subtracts 6 and gets the value under the ball's centre.
    grabOffset_ = onBall ? p.x - ballBox.getMidX() : 0.0f;
    refreshBall();
    RefPtr<Slider> keep(this);
    notify(SliderEventType::Down);
    // The Down callback may have disabled the slider, which clears the press; the value must then
    // stay.
    if (!onBall && isBallPressed()) dragTo(p.x);
    return true;
}

void Slider::dragTo(float x) {
    const int value = percentAt(x - grabOffset_);
    // Moves within one step end here, so PercentChanged comes only when the integer changes.
    if (value == percent_) return;
    setPercent(value);
    notify(SliderEventType::PercentChanged);
}

void Slider::onTouchMoved(Touch* touch) {
    if (touch->getId() != touchId_ || !enabled_) return;
    dragTo(convertToNodeSpace(touch->getLocation()).x);
}

void Slider::onTouchEnded(Touch* touch, bool cancelled) {
    if (touch->getId() != touchId_) return;
    // Cleared before the refresh and the callback, so that the pressed ball goes away and the
    // callback sees isBallPressed() as false.
    touchId_ = -1;
    refreshBall();
    notify(cancelled ? SliderEventType::Cancel : SliderEventType::Up);
}

void Slider::onEnter() {
    Node::onEnter();
    // Registered again on entry: a cleanup (removal for good) drops the listener.
    if (listener_ && !listener_->isRegistered()) EventDispatcher::getInstance().addNodeListener(listener_, this);
}

}  // namespace engine
