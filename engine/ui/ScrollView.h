#pragma once
// A window onto content larger than itself.
//
// The scroll view's own node size is its view size (what shows; its bounding box). The content
// lives in the container node, a child whose bottom-left corner sits at the content offset, so
// the offset runs from getMinContainerOffset() (the content's far end in view) to
// getMaxContainerOffset() (its start). Content smaller than the view on an axis stays at the
// view's left edge and its top edge. setContentSize and getContentSize of a ScrollView mean the
// content's size (the container's), not the view's.
//
// Dragging: a touch that begins inside the view is claimed (not swallowed, so listeners under the
// view still see it). Once it has moved farther than the drag threshold from where it began it
// drags the content along the allowed direction; shorter moves leave it a tap. A released drag
// keeps its speed and slows down; with bounce on the content may be pulled past its ends and
// springs back after the release, with bounce off every offset is clamped. Animated offsets and
// the fling advance on the Director's scheduler, so they follow the frames that run.
//
// The container sits in a clipping child that cuts what it draws to the view's rectangle (a
// scissor on the GL renderer) unless clipping is switched off. Children added to the scroll view
// itself are neither scrolled nor clipped; content goes into getContainer().

#include <string>

#include "engine/base/Size.h"
#include "engine/base/Vec2.h"
#include "engine/core/EventListenerTouch.h"
#include "engine/core/Node.h"

namespace engine {

class ClippingRectangleNode;
class ScrollView;
class Touch;
class Event;

// Told about scroll views' changes. Held without a reference: a delegate that goes away first
// must unset itself.
class ScrollViewDelegate {
public:
    virtual ~ScrollViewDelegate() = default;
    // After every change of the content offset (drags, flings, animations, setContentOffset).
    virtual void scrollViewDidScroll(ScrollView* view) { (void)view; }
    // After a change of the content's scale.
    virtual void scrollViewDidZoom(ScrollView* view) { (void)view; }
};

enum class ScrollDirection { None, Horizontal, Vertical, Both };

class ScrollView : public Node {
public:
    // A container is made when none is given. Null only when init fails.
    static ScrollView* create(const Size& viewSize, Node* container = nullptr);

    ScrollView();
    ~ScrollView() override;
    bool initWithViewSize(const Size& viewSize, Node* container = nullptr);

    // Default duration of setContentOffset(offset, true).
    static constexpr float kAnimatedScrollDuration = 0.15f;
    // How far a touch may move (design units) and still be a tap.
    static constexpr float kDefaultDragThreshold = 10.0f;

    // ---- geometry ----
    const Size& getViewSize() const { return Node::getContentSize(); }
    virtual void setViewSize(const Size& size);
    // The content's size (the container's); the offset is clamped again.
    void setContentSize(const Size& size) override;
    const Size& getContentSize() const;
    Node* getContainer() const { return container_; }
    // Replaces the content node (null makes an empty one); the offset becomes 0, 0.
    void setContainer(Node* container);

    ScrollDirection getDirection() const { return direction_; }
    void setDirection(ScrollDirection direction) { direction_ = direction; }
    bool isBounceable() const { return bounceable_; }
    // Off clamps the current offset at once.
    void setBounceable(bool bounceable);
    bool isClippingToBounds() const;
    void setClippingToBounds(bool clipping);

    // ---- offset ----
    Vec2 getContentOffset() const;
    // Without bounce the offset is clamped into range. Animated: over kAnimatedScrollDuration.
    void setContentOffset(const Vec2& offset, bool animated = false);
    // Moves to the offset over the duration (0 or less: at once). Stops a running fling.
    void setContentOffsetInDuration(const Vec2& offset, float duration);
    // The offset that shows the content's far end (right edge, bottom edge).
    Vec2 getMinContainerOffset() const;
    // The offset that shows the content's start (left edge, top edge).
    Vec2 getMaxContainerOffset() const;
    // The offset pulled into the range between the two.
    Vec2 clampOffset(const Vec2& offset) const;
    // An animated offset or a fling is running.
    bool isScrolling() const { return motion_ != Motion::None; }
    // Ends an animation or a fling where it is now (with bounce, out-of-range offsets stay).
    void stopScrolling();

    // ---- touches ----
    bool isTouchEnabled() const { return touchEnabled_; }
    // Off also ends a drag in progress.
    void setTouchEnabled(bool enabled);
    float getDragThreshold() const { return dragThreshold_; }
    void setDragThreshold(float distance) { dragThreshold_ = distance < 0.0f ? 0.0f : distance; }
    // A touch is held by the view.
    bool isTouching() const { return touchId_ >= 0; }
    // The held touch has moved past the threshold and drags the content.
    bool isDragging() const { return dragging_; }

    ScrollViewDelegate* getDelegate() const { return delegate_; }
    void setDelegate(ScrollViewDelegate* delegate) { delegate_ = delegate; }

    // True when the node's bounding box (the node inside the container) overlaps the view.
    bool isNodeVisible(const Node* node) const;
    // The view's rectangle in the container's space.
    Rect visibleRectInContainer() const;

    void onEnter() override;
    void onExit() override;

protected:
    // Runs after every offset change; the base tells the delegate. Subclasses that lay content
    // out by the offset do their work first, then call the base.
    virtual void onScrolled();
    // Touch hooks for subclasses; the base handles the drag. began returns whether the view claims.
    virtual bool handleTouchBegan(Touch* touch);
    virtual void handleTouchMoved(Touch* touch);
    virtual void handleTouchEnded(Touch* touch);
    virtual void handleTouchCancelled(Touch* touch);
    // The point (world) lies inside the view and every ancestor shows.
    bool hitsView(const Vec2& worldPoint) const;
    // Moves the container there, unclamped; when it moved, runs onScrolled and returns true.
    bool applyOffset(const Vec2& offset);

private:
    enum class Motion { None, Animating, Flinging };

    // Zeroes the axes the direction does not move.
    Vec2 restrictToDirection(const Vec2& delta) const;
    void startMotion(Motion motion);
    void stepMotion(float dt);
    void stepAnimation(float dt);
    void stepFling(float dt);
    // After a release: fling when the finger was moving, else spring back into range.
    void finishDrag(bool withFling);
    void springBack();
    void endTouch();

    ClippingRectangleNode* clipper_ = nullptr;  // a child, the container's parent
    Node* container_ = nullptr;
    ScrollDirection direction_ = ScrollDirection::Both;
    bool bounceable_ = true;
    bool touchEnabled_ = true;
    float dragThreshold_ = kDefaultDragThreshold;
    ScrollViewDelegate* delegate_ = nullptr;
    std::shared_ptr<EventListenerTouchOneByOne> listener_;

    // The held touch.
    int touchId_ = -1;
    bool dragging_ = false;
    Vec2 touchStart_;
    Vec2 lastMove_;            // the last applied move of the drag
    float sinceLastMove_ = 0;  // seconds since that move
    float lastMoveSpan_ = 0;   // seconds between the two moves before it

    Motion motion_ = Motion::None;
    Vec2 animFrom_;
    Vec2 animTo_;
    float animDuration_ = 0;
    float animElapsed_ = 0;
    Vec2 velocity_;  // units per second
};

}  // namespace engine
