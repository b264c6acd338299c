#pragma once
// The scene-graph node.
//
// Tree: a node owns one reference to each child. Children are kept sorted by local z and, for
// equal z, by arrival (the order in which they were added or last given a new z); sorting is lazy
// and happens before the next visit or traversal.
//
// Geometry: the anchor point (fractions of the content size) is the pivot of scale and rotation
// and, unless the ignore-anchor switch is on, the point that sits on the position. Rotation is in
// degrees, clockwise. Negative scales mirror.
//
// Life cycle: a node added to a running parent enters at once (onEnter, then
// onEnterTransitionFinished, children after their parent). Leaving runs onExit on the children
// first, then on the node. Removal with cleanup also stops the node's actions and scheduled
// callbacks (and those of its whole subtree) and tells the NodeHooks observers.
//
// Running and paused: a node is running between onEnter and onExit. It is paused while not running
// and can be resumed explicitly (a node kept outside any scene that should still be updated);
// paused nodes get no scheduled callbacks and their actions do not advance.
//
// Visit: visit() computes the node-to-world transform (cached, recomputed only when something
// changed), records the frame's visit order index, and draws children with negative z, the node,
// then the other children. Invisible nodes and their subtrees are skipped.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/AffineTransform.h"
#include "engine/base/Color.h"
#include "engine/base/Rect.h"
#include "engine/base/Ref.h"
#include "engine/base/Size.h"
#include "engine/base/Vec2.h"

namespace engine {

class Action;
class Renderer;
class Scene;

inline constexpr int kInvalidTag = -1;
// A repeat count for Node::schedule that never runs out.
inline constexpr unsigned kRepeatForever = 0xFFFFFFFFu;

// Flags handed from a parent's visit to its children.
enum VisitFlags : uint32_t {
    kVisitTransformDirty = 1u << 0,    // the node-to-world transform changed this frame
    kVisitContentSizeDirty = 1u << 1,  // the content size changed since the last visit
};

class Node : public Ref {
public:
    static Node* create();
    Node();
    ~Node() override;
    // Called once by create(); subclasses build their children here. Returns success.
    virtual bool init();

    // ---- tree ----
    // Keeps the child's own local z (and tag and name).
    void addChild(Node* child);
    void addChild(Node* child, int localZOrder);
    void addChild(Node* child, int localZOrder, int tag);
    void addChild(Node* child, int localZOrder, const std::string& name);
    // Removes the child if it is one; cleanup also stops its actions and callbacks.
    virtual void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeChildByName(const std::string& name, bool cleanup = true);
    virtual void removeAllChildren(bool cleanup = true);
    void removeFromParent(bool cleanup = true);

    Node* getParent() const { return parent_; }
    const std::vector<Node*>& getChildren() const { return children_; }
    size_t getChildrenCount() const { return children_.size(); }
    // The first child with the tag or name, in current child order; null when none.
    Node* getChildByTag(int tag) const;
    Node* getChildByName(const std::string& name) const;
    // The root of the tree when it is a scene, else null.
    Scene* getScene() const;

    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    const std::string& getName() const { return name_; }
    void setName(const std::string& name) { name_ = name; }

    int getLocalZOrder() const { return localZOrder_; }
    // A changed z moves the node after its siblings of the same z.
    void setLocalZOrder(int localZOrder);
    void reorderChild(Node* child, int localZOrder);
    // Sorts the children now (by z, then arrival) if a change asks for it.
    void sortAllChildren();
    uint64_t getOrderOfArrival() const { return orderOfArrival_; }

    float getGlobalZOrder() const { return globalZOrder_; }
    void setGlobalZOrder(float globalZOrder) { globalZOrder_ = globalZOrder; }

    // ---- geometry ----
    // Overloads of a setter all end in its virtual form; a subclass that overrides it brings the
    // others back with `using Node::setPosition;` (or setScale).
    const Vec2& getPosition() const { return position_; }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }
    virtual void setPosition(const Vec2& position);
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    void setPositionX(float x) { setPosition(Vec2(x, position_.y)); }
    void setPositionY(float y) { setPosition(Vec2(position_.x, y)); }

    const Vec2& getAnchorPoint() const { return anchorPoint_; }
    const Vec2& getAnchorPointInPoints() const { return anchorPointInPoints_; }
    virtual void setAnchorPoint(const Vec2& anchorPoint);
    bool isIgnoreAnchorPointForPosition() const { return ignoreAnchorPointForPosition_; }
    // On: the position places the node's bottom-left corner instead of its anchor point.
    void setIgnoreAnchorPointForPosition(bool ignore);

    const Size& getContentSize() const { return contentSize_; }
    virtual void setContentSize(const Size& size);

    // getScale() is the X scale (equal to Y when set uniformly).
    float getScale() const { return scaleX_; }
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }
    virtual void setScale(float scale);
    void setScale(float scaleX, float scaleY);
    virtual void setScaleX(float scaleX);
    virtual void setScaleY(float scaleY);

    // Degrees, clockwise.
    float getRotation() const { return rotation_; }
    virtual void setRotation(float degrees);

    bool isVisible() const { return visible_; }
    virtual void setVisible(bool visible);

    // The box of the content in the parent's space (position, anchor, size, scale, rotation).
    Rect getBoundingBox() const;

    const AffineTransform& getNodeToParentTransform() const;
    AffineTransform getParentToNodeTransform() const;
    // Through every ancestor up to the root.
    AffineTransform getNodeToWorldTransform() const;
    AffineTransform getWorldToNodeTransform() const;
    Vec2 convertToNodeSpace(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpace(const Vec2& nodePoint) const;
    // Same, with node points measured from the anchor point.
    Vec2 convertToNodeSpaceAR(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpaceAR(const Vec2& nodePoint) const;

    // ---- colour and opacity ----
    // The displayed value is the node's own value times the parent's displayed value when the
    // parent cascades, else the node's own value.
    uint8_t getOpacity() const { return realOpacity_; }
    uint8_t getDisplayedOpacity() const { return displayedOpacity_; }
    virtual void setOpacity(uint8_t opacity);
    const Color3B& getColor() const { return realColor_; }
    const Color3B& getDisplayedColor() const { return displayedColor_; }
    virtual void setColor(const Color3B& color);
    bool isCascadeOpacityEnabled() const { return cascadeOpacity_; }
    void setCascadeOpacityEnabled(bool enabled);
    bool isCascadeColorEnabled() const { return cascadeColor_; }
    void setCascadeColorEnabled(bool enabled);
    // Called when the displayed values changed; nodes that draw refresh their colours here.
    virtual void onDisplayedColorChanged() {}

    // ---- life cycle ----
    virtual void onEnter();
    virtual void onEnterTransitionFinished();
    virtual void onExit();
    // Stops actions and scheduled callbacks of the node and its subtree; tells the observers.
    virtual void cleanup();
    bool isRunning() const { return running_; }
    void setOnEnterCallback(std::function<void()> callback) { onEnterCallback_ = std::move(callback); }
    void setOnExitCallback(std::function<void()> callback) { onExitCallback_ = std::move(callback); }
    void setOnEnterTransitionFinishedCallback(std::function<void()> callback) {
        onEnterTransitionFinishedCallback_ = std::move(callback);
    }

    // Pauses or resumes the node's scheduled callbacks and actions (not its children's).
    void pause();
    void resume();
    bool isPaused() const { return paused_; }

    // ---- scheduling (through the Director's scheduler) ----
    // Per-frame update(dt); lower priorities run first, equal ones in the order scheduled.
    void scheduleUpdate(int priority = 0);
    void unscheduleUpdate();
    bool isUpdateScheduled() const;
    virtual void update(float dt) { (void)dt; }
    // Callbacks by key: every frame, every interval, or (repeat + 1) times after a delay.
    // Scheduling a key again replaces its timing and callback.
    void schedule(std::function<void(float)> callback, const std::string& key);
    void schedule(std::function<void(float)> callback, float interval, const std::string& key);
    void schedule(std::function<void(float)> callback, float interval, unsigned repeat, float delay,
                  const std::string& key);
    void scheduleOnce(std::function<void(float)> callback, float delay, const std::string& key);
    void unschedule(const std::string& key);
    bool isScheduled(const std::string& key) const;
    // Every callback of the node, the update included.
    void unscheduleAllCallbacks();

    // ---- actions (through the Director's action manager) ----
    // Starts the action on this node; returns it (null when it could not start).
    Action* runAction(Action* action);
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    void stopAllActionsByTag(int tag);
    void stopAllActions();
    Action* getActionByTag(int tag) const;
    size_t getNumberOfRunningActions() const;

    // ---- user data ----
    void* getUserData() const { return userData_; }
    void setUserData(void* data) { userData_ = data; }
    // Retained while set.
    Ref* getUserObject() const { return userObject_.get(); }
    void setUserObject(Ref* object) { userObject_ = object; }

    // ---- drawing ----
    virtual void visit(Renderer& renderer, const AffineTransform& parentTransform, uint32_t parentFlags);
    // Nodes that draw override this and submit their commands with the given model-view transform.
    virtual void draw(Renderer& renderer, const AffineTransform& transform, uint32_t flags);
    // The node-to-world transform as of the last visit.
    const AffineTransform& getModelViewTransform() const { return modelView_; }
    // An index that grows along each frame's visit: a node drawn later has a larger index. It is
    // set only for visited (visible) nodes; 0 before the first visit.
    uint64_t getVisitOrder() const { return visitOrder_; }

    // Walks the subtree in drawing order (children with negative z, the node, the other children),
    // visible or not, sorting children on the way. The callback must not change the tree.
    static void walkInDrawOrder(Node* root, const std::function<void(Node*)>& callback);

protected:
    // Adds a child that has no parent yet; overloads of addChild end here.
    virtual void addChildNode(Node* child, int localZOrder);
    // The transform needs recomputing.
    void markTransformDirty();
    bool isTransformDirty() const { return transformDirty_; }
    // Pushes the displayed colour and opacity to the children that inherit them.
    void updateDisplayedOpacity(uint8_t parentOpacity);
    void updateDisplayedColor(const Color3B& parentColor);

private:
    void detachChild(size_t index, bool cleanup);
    void cascadeOpacityToChildren();
    void cascadeColorToChildren();
    void updateAnchorInPoints();

    Node* parent_ = nullptr;
    std::vector<Node*> children_;
    bool reorderChildrenNeeded_ = false;
    int localZOrder_ = 0;
    uint64_t orderOfArrival_ = 0;
    float globalZOrder_ = 0.0f;
    int tag_ = kInvalidTag;
    std::string name_;

    Vec2 position_;
    Vec2 anchorPoint_;
    Vec2 anchorPointInPoints_;
    Size contentSize_;
    float scaleX_ = 1.0f;
    float scaleY_ = 1.0f;
    float rotation_ = 0.0f;
    bool ignoreAnchorPointForPosition_ = false;
    bool visible_ = true;

    mutable AffineTransform nodeToParent_;
    mutable bool transformDirty_ = true;
    bool transformUpdated_ = true;  // changed since the last visit
    bool contentSizeDirty_ = true;
    AffineTransform modelView_;
    uint64_t visitOrder_ = 0;

    uint8_t realOpacity_ = 255;
    uint8_t displayedOpacity_ = 255;
    Color3B realColor_;
    Color3B displayedColor_;
    bool cascadeOpacity_ = false;
    bool cascadeColor_ = false;

    bool running_ = false;
    bool paused_ = true;
    bool beingRemoved_ = false;
    std::function<void()> onEnterCallback_;
    std::function<void()> onExitCallback_;
    std::function<void()> onEnterTransitionFinishedCallback_;

    void* userData_ = nullptr;
    RefPtr<Ref> userObject_;
};

}  // namespace engine
