/*
 * Keeps the scene tree and everything a node derives from its place in it: draw order, transforms,
 * displayed colours, and running and paused state. Setters only store values and raise dirty
 * flags; the matrices and the child sort are worked out later, on a read or in visit(), while
 * colour and opacity are pushed down to the children at once. Entering, leaving and cleanup can
 * run callbacks that edit the tree, so those paths walk retained copies and check the parent again
 * before touching a child. Scheduling and actions are forwarded to the Director's scheduler and
 * action manager, with the node's paused flag passed along.
 */
#include "engine/core/Node.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/core/Action.h"
#include "engine/core/ActionManager.h"
#include "engine/core/Director.h"
#include "engine/core/NodeHooks.h"
#include "engine/core/Renderer.h"
#include "engine/core/Scene.h"
#include "engine/core/Scheduler.h"

namespace engine {
namespace {

// Shared by all nodes and raised before use, so no two additions or reorderings get the same
// number.
uint64_t g_arrivalCounter = 0;
uint64_t g_visitCounter = 0;

constexpr float kDegreesToRadians = 3.14159265358979323846f / 180.0f;

// Lower z comes first, and the earlier arrival decides a tie. As arrival numbers differ between
// siblings, no two compare equal, so the unstable std::sort still gives one fixed order.
bool drawsBefore(const Node* a, const Node* b) {
    if (a->getLocalZOrder() != b->getLocalZOrder()) return a->getLocalZOrder() < b->getLocalZOrder();
    return a->getOrderOfArrival() < b->getOrderOfArrival();
}

// Multiplies two bytes as fractions of 255, rounding down: 128 under 128 gives 16384 / 255 = 64. A
// parent value of 255 leaves the value unchanged, which is why 255 and white stand for "nothing
// inherited" below.
uint8_t scaledByte(uint8_t value, uint8_t parent) {
    return static_cast<uint8_t>((static_cast<unsigned>(value) * parent) / 255u);
}

// A snapshot that holds a reference to each node, so a callback may remove children during the
// walk without destroying one still to come or disturbing the iteration.
std::vector<RefPtr<Node>> retainedCopy(const std::vector<Node*>& nodes) {
    return std::vector<RefPtr<Node>>(nodes.begin(), nodes.end());
}

}  // namespace

Node* Node::create() { return createAutoreleased<Node>(); }

Node::Node() = default;

Node::~Node() {
    // Observers are told while the children are still attached. The children get no onExit or
    // cleanup from this destructor, only the loss of their parent and of one reference.
    NodeHooks::notifyDestroyed(this);
    // Every child leaves before any is released: a child's destructor may take a sibling off this
    // node (a skill's unit its beam), and with no parent left that removal does nothing.
    while (!children_.empty()) {
        std::vector<Node*> leaving;
        // Swapping leaves children_ empty during the releases; the outer loop runs again should a
        // destructor add a child here meanwhile.
        leaving.swap(children_);
        for (Node* child : leaving) child->parent_ = nullptr;
        for (Node* child : leaving) child->release();
    }
}

bool Node::init() { return true; }

// ---- tree ----

void Node::addChild(Node* child) {
    // A null child is passed over silently here, while the other overloads log an error.
    if (child) addChildNode(child, child->localZOrder_);
}

void Node::addChild(Node* child, int localZOrder) { addChildNode(child, localZOrder); }

void Node::addChild(Node* child, int localZOrder, int tag) {
    if (!child) {
        QV_LOGE("Node::addChild with a null child");
        return;
    }
    // A child that already has a parent keeps its tag, because addChildNode is going to refuse it.
    if (!child->parent_) child->tag_ = tag;
    addChildNode(child, localZOrder);
}

void Node::addChild(Node* child, int localZOrder, const std::string& name) {
    if (!child) {
        QV_LOGE("Node::addChild with a null child");
        return;
    }
    if (!child->parent_) child->name_ = name;
    addChildNode(child, localZOrder);
}

// Does all its checks before changing anything, then links the child, passes on the inherited
// colours and finally lets it enter. The enter handlers thus see a fully attached child.
void Node::addChildNode(Node* child, int localZOrder) {
    if (!child) {
        QV_LOGE("Node::addChild with a null child");
        return;
    }
    if (child->parent_) {
        QV_LOGE("Node::addChild: the child already has a parent");
        return;
    }
    // The walk starts at this node, so adding a node to itself is refused too. A root has no
    // parent and gets past the previous check, so only this one stops a cycle.
    for (const Node* ancestor = this; ancestor; ancestor = ancestor->parent_) {
        if (ancestor == child) {
            QV_LOGE("Node::addChild: a node cannot become its own descendant");
            return;
        }
    }
    child->retain();
    child->parent_ = this;
    child->localZOrder_ = localZOrder;
    child->orderOfArrival_ = ++g_arrivalCounter;
    // Comparing with the last child is enough: if the list was sorted it stays so, and if not, the
    // flag is already set. With z values 0 and 5, adding 3 asks for a sort, while adding another 5
    // does not, since it arrived later.
    if (!children_.empty() && drawsBefore(child, children_.back())) reorderChildrenNeeded_ = true;
    children_.push_back(child);
    // The child's local matrix is still valid, but its cached world matrix may belong to an
    // earlier parent, so the next visit must rebuild it.
    child->transformUpdated_ = true;
    if (cascadeOpacity_) child->updateDisplayedOpacity(displayedOpacity_);
    if (cascadeColor_) child->updateDisplayedColor(displayedColor_);
    if (running_) {
        // onEnter may remove the child again. The extra reference keeps it alive for the check
        // that follows, which skips the second notification if it has left.
        RefPtr<Node> keep(child);
        child->onEnter();
        if (child->parent_ == this && child->running_) child->onEnterTransitionFinished();
    }
}

void Node::removeChild(Node* child, bool cleanup) {
    if (!child || child->parent_ != this) return;
    auto found = std::find(children_.begin(), children_.end(), child);
    if (found == children_.end()) return;
    detachChild(static_cast<size_t>(found - children_.begin()), cleanup);
}

// Runs the exit handlers first and unlinks afterwards, so the child can still reach its parent
// while leaving. The local reference keeps it alive to the end of the call.
void Node::detachChild(size_t index, bool cleanup) {
    RefPtr<Node> child(children_[index]);
    // When a handler removes the same child again, the nested call finds the flag set, skips the
    // handlers and only unlinks. Without the flag the removal would recurse into cleanup a second
    // time.
    if (!child->beingRemoved_) {
        child->beingRemoved_ = true;
        if (child->running_) child->onExit();
        if (cleanup) child->cleanup();
        child->beingRemoved_ = false;
    }
    // The exit handlers may have changed the children already.
    auto found = std::find(children_.begin(), children_.end(), child.get());
    // Not found means a nested removal has already unlinked the child and released the tree's
    // reference; releasing here too would drop one reference too many.
    if (found == children_.end()) return;
    children_.erase(found);
    child->parent_ = nullptr;
    child->beingRemoved_ = false;  // also when an outer removal of the same child is under way
    // Multiplying by 255 or white brings the child back to its own values, so it doesn't keep the
    // tint of the parent it left.
    if (cascadeOpacity_) child->updateDisplayedOpacity(255);
    if (cascadeColor_) child->updateDisplayedColor(Color3B::WHITE);
    child->release();
}

void Node::removeChildByTag(int tag, bool cleanup) {
    if (Node* child = getChildByTag(tag)) removeChild(child, cleanup);
}

void Node::removeChildByName(const std::string& name, bool cleanup) {
    if (Node* child = getChildByName(name)) removeChild(child, cleanup);
}

// Works in two passes: the first marks the children and runs their exit and cleanup, the second
// unlinks those still marked. A child that a handler removes and adds again has lost its mark and
// stays.
void Node::removeAllChildren(bool cleanup) {
    if (children_.empty()) return;
    const std::vector<RefPtr<Node>> leaving = retainedCopy(children_);
    for (const auto& child : leaving) {
        // Skips children that an earlier handler has taken away and those whose removal is already
        // under way further up the call stack.
        if (child->parent_ != this || child->beingRemoved_) continue;
        child->beingRemoved_ = true;
        if (child->running_) child->onExit();
        if (cleanup) child->cleanup();
    }
    // Only the children that were there when the call began leave; ones added meanwhile stay.
    std::vector<Node*> staying;
    for (Node* child : children_) {
        if (child->beingRemoved_) {
            child->beingRemoved_ = false;
            child->parent_ = nullptr;
            if (cascadeOpacity_) child->updateDisplayedOpacity(255);
            if (cascadeColor_) child->updateDisplayedColor(Color3B::WHITE);
            child->release();
        } else {
            staying.push_back(child);
        }
    }
    // The remaining children keep their relative order, so no new sort is needed.
    children_.swap(staying);
}

void Node::removeFromParent(bool cleanup) {
    if (parent_) parent_->removeChild(this, cleanup);
}

Node* Node::getChildByTag(int tag) const {
    // Untagged nodes carry this value, so searching for it would return an arbitrary untagged
    // child. The name lookup turns away empty names for the same reason.
    if (tag == kInvalidTag) return nullptr;
    for (Node* child : children_) {
        if (child->tag_ == tag) return child;
    }
    return nullptr;
}

Node* Node::getChildByName(const std::string& name) const {
    if (name.empty()) return nullptr;
    for (Node* child : children_) {
        if (child->name_ == name) return child;
    }
    return nullptr;
}

Scene* Node::getScene() const {
    const Node* root = this;
    while (root->parent_) root = root->parent_;
    return dynamic_cast<Scene*>(const_cast<Node*>(root));
}

void Node::setLocalZOrder(int localZOrder) {
    if (localZOrder == localZOrder_) return;
    if (parent_) {
        // Goes through the parent because its list must be sorted again. Without a parent storing
        // the z is enough, as addChildNode assigns the arrival number.
        parent_->reorderChild(this, localZOrder);
    } else {
        localZOrder_ = localZOrder;
    }
}

// Unlike setLocalZOrder, this acts even when the z is unchanged: the new arrival number moves the
// child behind its siblings of equal z.
void Node::reorderChild(Node* child, int localZOrder) {
    if (!child || child->parent_ != this) return;
    child->localZOrder_ = localZOrder;
    child->orderOfArrival_ = ++g_arrivalCounter;
    reorderChildrenNeeded_ = true;
}

void Node::sortAllChildren() {
    if (!reorderChildrenNeeded_) return;
    std::sort(children_.begin(), children_.end(), drawsBefore);
    reorderChildrenNeeded_ = false;
}

// ---- geometry ----

void Node::markTransformDirty() {
    // Two flags, because they are cleared in different places: the first when the local matrix is
    // read, the second by visit(). With a single flag, reading the matrix between frames would
    // hide the change from the next visit.
    transformDirty_ = true;
    transformUpdated_ = true;
}

void Node::setPosition(const Vec2& position) {
    if (position == position_) return;
    position_ = position;
    markTransformDirty();
}

// Must run after every change of size or anchor. A 200 x 100 node anchored at (0.5, 0.5) gets
// (100, 50).
void Node::updateAnchorInPoints() {
    anchorPointInPoints_ = Vec2(contentSize_.width * anchorPoint_.x, contentSize_.height * anchorPoint_.y);
}

void Node::setAnchorPoint(const Vec2& anchorPoint) {
    if (anchorPoint == anchorPoint_) return;
    anchorPoint_ = anchorPoint;
    updateAnchorInPoints();
    markTransformDirty();
}

void Node::setIgnoreAnchorPointForPosition(bool ignore) {
    if (ignore == ignoreAnchorPointForPosition_) return;
    ignoreAnchorPointForPosition_ = ignore;
    markTransformDirty();
}

void Node::setContentSize(const Size& size) {
    if (size == contentSize_) return;
    contentSize_ = size;
    updateAnchorInPoints();
    contentSizeDirty_ = true;
    markTransformDirty();
}

void Node::setScale(float scale) { setScale(scale, scale); }

void Node::setScale(float scaleX, float scaleY) {
    if (scaleX == scaleX_ && scaleY == scaleY_) return;
    scaleX_ = scaleX;
    scaleY_ = scaleY;
    markTransformDirty();
}

void Node::setScaleX(float scaleX) { setScale(scaleX, scaleY_); }
void Node::setScaleY(float scaleY) { setScale(scaleX_, scaleY); }

void Node::setRotation(float degrees) {
    if (degrees == rotation_) return;
    rotation_ = degrees;
    markTransformDirty();
}

void Node::setVisible(bool visible) {
    if (visible == visible_) return;
    visible_ = visible;
    // visit() skips hidden nodes, so an ancestor may have moved and cleared its own flag
    // meanwhile. This forces the world matrix to be rebuilt when the node shows again.
    if (visible) transformUpdated_ = true;
}

// Rebuilds the local matrix only after a change and otherwise returns the cached one. The
// reference points at that cache, so its contents change when the matrix is next rebuilt.
const AffineTransform& Node::getNodeToParentTransform() const {
    if (!transformDirty_) return nodeToParent_;
    // position * [anchor offset when ignored] * rotation * scale * (-anchor)
    float cs = 1.0f;
    float sn = 0.0f;
    if (rotation_ != 0.0f) {
        // Quarter turns are exact; other angles go through the trigonometry (clockwise).
        float turn = std::fmod(rotation_, 360.0f);
        // fmod keeps the sign, so negative angles are shifted into 0 to 360: -90 becomes 270 and
        // takes the exact branch.
        if (turn < 0.0f) turn += 360.0f;
        if (turn == 0.0f) {
        } else if (turn == 90.0f) {
            cs = 0.0f;
            sn = -1.0f;
        } else if (turn == 180.0f) {
            cs = -1.0f;
        } else if (turn == 270.0f) {
            cs = 0.0f;
            sn = 1.0f;
        } else {
            // Negated because positive degrees turn clockwise while sin and cos count
            // anticlockwise.
            const float radians = -rotation_ * kDegreesToRadians;
            cs = std::cos(radians);
            sn = std::sin(radians);
        }
    }
    AffineTransform t;
    t.a = cs * scaleX_;
    t.b = sn * scaleX_;
    t.c = -sn * scaleY_;
    t.d = cs * scaleY_;
    Vec2 origin = position_;
    // The pivot stays at the anchor either way; only the placement differs. With position (100,
    // 100), anchor offset (50, 25) and no rotation or scale, the corner lands at (50, 75), or at
    // (100, 100) when the anchor is ignored.
    if (ignoreAnchorPointForPosition_) origin += anchorPointInPoints_;
    const Vec2& ap = anchorPointInPoints_;
    t.tx = origin.x - (t.a * ap.x + t.c * ap.y);
    t.ty = origin.y - (t.b * ap.x + t.d * ap.y);
    nodeToParent_ = t;
    transformDirty_ = false;
    return nodeToParent_;
}

AffineTransform Node::getParentToNodeTransform() const { return getNodeToParentTransform().inverted(); }

AffineTransform Node::getNodeToWorldTransform() const {
    AffineTransform t = getNodeToParentTransform();
    // Each ancestor multiplies from the left, so the node's own matrix applies first. Built from
    // local matrices rather than the visit cache, the result is current between frames and for
    // hidden nodes too.
    for (const Node* p = parent_; p; p = p->parent_) t = p->getNodeToParentTransform() * t;
    return t;
}

AffineTransform Node::getWorldToNodeTransform() const { return getNodeToWorldTransform().inverted(); }

Vec2 Node::convertToNodeSpace(const Vec2& worldPoint) const { return getWorldToNodeTransform().apply(worldPoint); }

Vec2 Node::convertToWorldSpace(const Vec2& nodePoint) const { return getNodeToWorldTransform().apply(nodePoint); }

Vec2 Node::convertToNodeSpaceAR(const Vec2& worldPoint) const {
    return convertToNodeSpace(worldPoint) - anchorPointInPoints_;
}

Vec2 Node::convertToWorldSpaceAR(const Vec2& nodePoint) const {
    return convertToWorldSpace(nodePoint + anchorPointInPoints_);
}

Rect Node::getBoundingBox() const {
    return getNodeToParentTransform().apply(Rect(0.0f, 0.0f, contentSize_.width, contentSize_.height));
}

// ---- colour and opacity ----

void Node::setOpacity(uint8_t opacity) {
    realOpacity_ = opacity;
    const bool inherit = parent_ && parent_->cascadeOpacity_;
    updateDisplayedOpacity(inherit ? parent_->displayedOpacity_ : 255);
}

void Node::updateDisplayedOpacity(uint8_t parentOpacity) {
    displayedOpacity_ = scaledByte(realOpacity_, parentOpacity);
    onDisplayedColorChanged();
    // The push goes down until it meets a node that doesn't cascade; that node takes the new value
    // but its children keep theirs.
    if (cascadeOpacity_) cascadeOpacityToChildren();
}

void Node::cascadeOpacityToChildren() {
    for (Node* child : children_) child->updateDisplayedOpacity(displayedOpacity_);
}

void Node::setColor(const Color3B& color) {
    realColor_ = color;
    const bool inherit = parent_ && parent_->cascadeColor_;
    updateDisplayedColor(inherit ? parent_->displayedColor_ : Color3B::WHITE);
}

void Node::updateDisplayedColor(const Color3B& parentColor) {
    displayedColor_ = Color3B(scaledByte(realColor_.r, parentColor.r), scaledByte(realColor_.g, parentColor.g),
                              scaledByte(realColor_.b, parentColor.b));
    onDisplayedColorChanged();
    if (cascadeColor_) cascadeColorToChildren();
}

void Node::cascadeColorToChildren() {
    for (Node* child : children_) child->updateDisplayedColor(displayedColor_);
}

void Node::setCascadeOpacityEnabled(bool enabled) {
    if (enabled == cascadeOpacity_) return;
    cascadeOpacity_ = enabled;
    // Switching off hands the children 255, which returns them to their own opacity.
    for (Node* child : children_) child->updateDisplayedOpacity(enabled ? displayedOpacity_ : 255);
}

void Node::setCascadeColorEnabled(bool enabled) {
    if (enabled == cascadeColor_) return;
    cascadeColor_ = enabled;
    for (Node* child : children_) child->updateDisplayedColor(enabled ? displayedColor_ : Color3B::WHITE);
}

// ---- life cycle ----

void Node::onEnter() {
    if (running_) return;
    // Set before the children enter, so a child added by one of their handlers enters at once
    // through addChildNode. The check in the loop then avoids entering a running child twice.
    running_ = true;
    resume();
    for (const auto& child : retainedCopy(children_)) {
        if (child->parent_ == this && !child->running_) child->onEnter();
    }
    if (onEnterCallback_) onEnterCallback_();
}

void Node::onEnterTransitionFinished() {
    for (const auto& child : retainedCopy(children_)) {
        if (child->parent_ == this && child->running_) child->onEnterTransitionFinished();
    }
    if (onEnterTransitionFinishedCallback_) onEnterTransitionFinishedCallback_();
}

// Mirrors onEnter in reverse: the children leave while this node still counts as running, then it
// pauses, and its own callback comes last.
void Node::onExit() {
    if (!running_) return;
    for (const auto& child : retainedCopy(children_)) {
        if (child->parent_ == this && child->running_) child->onExit();
    }
    pause();
    running_ = false;
    if (onExitCallback_) onExitCallback_();
}

// Stops nothing directly; it notifies NodeHooks for this node and then for its subtree, whether or
// not the nodes are running.
void Node::cleanup() {
    NodeHooks::notifyCleanup(this);
    for (const auto& child : retainedCopy(children_)) {
        if (child->parent_ == this) child->cleanup();
    }
}

void Node::pause() {
    // Stored before the notification, so observers that ask the node see the new state.
    paused_ = true;
    NodeHooks::notifyPaused(this);
}

void Node::resume() {
    paused_ = false;
    NodeHooks::notifyResumed(this);
}

// ---- scheduling ----

void Node::scheduleUpdate(int priority) {
    // Passing paused_ means that an update scheduled before the node enters starts out paused and
    // waits for resume(). The lambda holds a plain pointer and doesn't keep the node alive.
    Director::getInstance()->getScheduler()->scheduleUpdate(
        this, [this](float dt) { update(dt); }, priority, paused_, this);
}

void Node::unscheduleUpdate() { Director::getInstance()->getScheduler()->unscheduleUpdate(this); }

bool Node::isUpdateScheduled() const { return Director::getInstance()->getScheduler()->isUpdateScheduled(this); }

void Node::schedule(std::function<void(float)> callback, const std::string& key) {
    schedule(std::move(callback), 0.0f, kRepeatForever, 0.0f, key);
}

void Node::schedule(std::function<void(float)> callback, float interval, const std::string& key) {
    schedule(std::move(callback), interval, kRepeatForever, 0.0f, key);
}

void Node::schedule(std::function<void(float)> callback, float interval, unsigned repeat, float delay,
                    const std::string& key) {
    Director::getInstance()->getScheduler()->schedule(this, key, std::move(callback), interval, repeat, delay, paused_,
                                                      this);
}

void Node::scheduleOnce(std::function<void(float)> callback, float delay, const std::string& key) {
    // A repeat count of 0 means a single run, since callbacks run repeat + 1 times.
    schedule(std::move(callback), 0.0f, 0, delay, key);
}

void Node::unschedule(const std::string& key) { Director::getInstance()->getScheduler()->unschedule(this, key); }

bool Node::isScheduled(const std::string& key) const {
    return Director::getInstance()->getScheduler()->isScheduled(this, key);
}

void Node::unscheduleAllCallbacks() { Director::getInstance()->getScheduler()->unscheduleAllForTarget(this); }

// ---- actions ----

Action* Node::runAction(Action* action) {
    if (!action) {
        QV_LOGE("Node::runAction with a null action");
        return nullptr;
    }
    return Director::getInstance()->getActionManager()->addAction(action, this, paused_) ? action : nullptr;
}

void Node::stopAction(Action* action) {
    // An action that runs on another node is left alone.
    if (action && action->getTarget() == this) Director::getInstance()->getActionManager()->removeAction(action);
}

void Node::stopActionByTag(int tag) { Director::getInstance()->getActionManager()->removeActionByTag(tag, this); }

void Node::stopAllActionsByTag(int tag) {
    Director::getInstance()->getActionManager()->removeAllActionsByTag(tag, this);
}

void Node::stopAllActions() { Director::getInstance()->getActionManager()->removeAllActionsFromTarget(this); }

Action* Node::getActionByTag(int tag) const {
    return Director::getInstance()->getActionManager()->getActionByTag(tag, this);
}

size_t Node::getNumberOfRunningActions() const {
    return Director::getInstance()->getActionManager()->getNumberOfRunningActionsInTarget(this);
}

// ---- drawing ----

void Node::visit(Renderer& renderer, const AffineTransform& parentTransform, uint32_t parentFlags) {
    // Returns before any flag is cleared, so changes made while hidden are still pending at the
    // next visible visit.
    if (!visible_) return;
    uint32_t flags = parentFlags & kVisitTransformDirty;
    // A moved parent changes this node's world matrix even when its local one is untouched, so
    // either cause triggers the rebuild and is passed on to the children.
    if (transformUpdated_ || (parentFlags & kVisitTransformDirty)) {
        modelView_ = parentTransform * getNodeToParentTransform();
        flags |= kVisitTransformDirty;
        transformUpdated_ = false;
    }
    if (contentSizeDirty_) {
        flags |= kVisitContentSizeDirty;
        contentSizeDirty_ = false;
    }
    sortAllChildren();
    // The content size flag concerns this node alone and is not handed down.
    const uint32_t childFlags = flags & kVisitTransformDirty;
    size_t i = 0;
    // The index carries over to the second loop. With z values -1, 0 and 3, the first child is
    // drawn before this node and the other two after it.
    for (; i < children_.size() && children_[i]->localZOrder_ < 0; ++i) {
        children_[i]->visit(renderer, modelView_, childFlags);
    }
    // Taken between the two groups so that the numbers follow the drawing order. The counter is
    // never reset, so they also grow from frame to frame.
    visitOrder_ = ++g_visitCounter;
    draw(renderer, modelView_, flags);
    for (; i < children_.size(); ++i) children_[i]->visit(renderer, modelView_, childFlags);
}

void Node::draw(Renderer& renderer, const AffineTransform& transform, uint32_t flags) {
    (void)renderer;
    (void)transform;
    (void)flags;
}

// Uses the same split as visit(), but leaves visit order, flags and matrices untouched. A null
// root or an empty callback does nothing.
void Node::walkInDrawOrder(Node* root, const std::function<void(Node*)>& callback) {
    if (!root || !callback) return;
    root->sortAllChildren();
    size_t i = 0;
    const auto& children = root->children_;
    for (; i < children.size() && children[i]->localZOrder_ < 0; ++i) walkInDrawOrder(children[i], callback);
    callback(root);
    for (; i < children.size(); ++i) walkInDrawOrder(children[i], callback);
}

}  // namespace engine
