/*
 * Visiting a clipping node queues three custom commands around its stencil and its children, and
 * their callbacks make the GL calls when the renderer runs them. The callbacks share the level and
 * the saved reference through members, so before, after and restore must run in that order. Each
 * nesting level owns one stencil bit, and children are tested against the bits of their own level
 * and all outer ones together.
 */
#include "engine/render/ClippingNode.h"

#include <GLES2/gl2.h>

#include "engine/base/Log.h"
#include "engine/render/GLRenderer.h"

namespace engine {

namespace {
// Clipping nodes being visited right now, for the nesting limit.
int g_visitDepth = 0;
}  // namespace

ClippingNode* ClippingNode::create() { return createAutoreleased<ClippingNode>(); }

ClippingNode* ClippingNode::create(Node* stencil) {
    ClippingNode* node = create();
    if (node) node->setStencil(stencil);
    return node;
}

bool ClippingNode::init() { return Node::init(); }

// The stencil is kept apart from the children, so its enter and exit calls are forwarded by hand.
// Swapping it while the node runs exits the old stencil before its reference is replaced, then
// brings the new one up to the running state.
void ClippingNode::setStencil(Node* stencil) {
    if (stencil_.get() == stencil) return;
    if (stencil_ && isRunning()) stencil_->onExit();
    stencil_ = stencil;
    if (stencil_ && isRunning()) {
        stencil_->onEnter();
        stencil_->onEnterTransitionFinished();
    }
}

void ClippingNode::onEnter() {
    Node::onEnter();
    if (stencil_) stencil_->onEnter();
}

void ClippingNode::onEnterTransitionFinished() {
    Node::onEnterTransitionFinished();
    if (stencil_) stencil_->onEnterTransitionFinished();
}

void ClippingNode::onExit() {
    if (stencil_) stencil_->onExit();
    Node::onExit();
}

void ClippingNode::visit(Renderer& renderer, const AffineTransform& parentTransform, uint32_t parentFlags) {
    if (!isVisible()) return;
    auto* gl = dynamic_cast<GLRenderer*>(&renderer);
    if (!gl || !stencil_ || g_visitDepth >= kMaxDepth) {
        if (gl && stencil_ && g_visitDepth >= kMaxDepth) {
            QV_LOGW("ClippingNode: nested more than %d deep; drawn unclipped", kMaxDepth);
        }
        Node::visit(renderer, parentTransform, parentFlags);
        return;
    }
    // The outermost node gets level 0. The level is stored in a member because the global counter
    // has already dropped again when visit returns.
    level_ = g_visitDepth++;
    // One shared global Z order gives a sort by that value no reason to change the order of the
    // three commands.
    beforeStencilCommand_.globalZ = afterStencilCommand_.globalZ = afterChildrenCommand_.globalZ = getGlobalZOrder();
    beforeStencilCommand_.func = [this](GLRenderer& r) { beforeStencil(r); };
    afterStencilCommand_.func = [this](GLRenderer& r) { afterStencil(r); };
    afterChildrenCommand_.func = [this](GLRenderer& r) { afterChildren(r); };
    renderer.submit(beforeStencilCommand_);
    // The stencil is drawn in this node's space; a stale cached transform is refreshed by the flag.
    AffineTransform own = parentTransform * getNodeToParentTransform();
    stencil_->visit(renderer, own, parentFlags | kVisitTransformDirty);
    renderer.submit(afterStencilCommand_);
    Node::visit(renderer, parentTransform, parentFlags);
    renderer.submit(afterChildrenCommand_);
    --g_visitDepth;
}

void ClippingNode::beforeStencil(GLRenderer& r) {
    savedRef_ = r.stencilRef();
    const unsigned bit = 1u << level_;
    glEnable(GL_STENCIL_TEST);
    // Clear this level's bit, then set it wherever the stencil draws; nothing reaches the colours.
    glStencilMask(bit);
    // glClear obeys the stencil write mask, so only this level's bit is wiped and the outer
    // levels' bits survive.
    glClearStencil(0);
    glClear(GL_STENCIL_BUFFER_BIT);
    // GL_NEVER fails every fragment, which keeps the colours untouched, and GL_REPLACE on failure
    // writes the bit. At level 2 the bit is 4.
    glStencilFunc(GL_NEVER, bit, bit);
    glStencilOp(GL_REPLACE, GL_KEEP, GL_KEEP);
    r.setStencilDepth(level_ + 1);
    if (alphaThreshold_ < 1) r.setAlphaTest(alphaThreshold_);
}

// Turns the finished stencil into a test for the children. At level 1 with a saved reference of 1,
// the reference becomes 3 under mask 3, so a pixel must lie in both stencils. Inverted, the
// reference stays 1, so the outer bit must be set and this level's bit clear.
void ClippingNode::afterStencil(GLRenderer& r) {
    r.setAlphaTest(-1);
    const unsigned bit = 1u << level_;
    const unsigned ref = savedRef_ | (inverted_ ? 0u : bit);
    // With no stencil bit writable, drawing the children cannot alter the shape that clips them.
    glStencilMask(0);
    glStencilFunc(GL_EQUAL, static_cast<GLint>(ref), (bit << 1) - 1);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    r.setStencilRef(ref);
}

// Hands the test back to the enclosing level. Leaving level 1 gives mask 1, which checks the outer
// bit alone; leaving level 0 ends stencil testing and makes the low eight bits writable again.
void ClippingNode::afterChildren(GLRenderer& r) {
    r.setStencilDepth(level_);
    r.setStencilRef(savedRef_);
    if (level_ == 0) {
        glDisable(GL_STENCIL_TEST);
        glStencilMask(0xFF);
    } else {
        glStencilFunc(GL_EQUAL, static_cast<GLint>(savedRef_), (1u << level_) - 1);
    }
}

ClippingRectangleNode* ClippingRectangleNode::create(const Rect& region) {
    ClippingRectangleNode* node = createAutoreleased<ClippingRectangleNode>();
    if (node) node->setClippingRegion(region);
    return node;
}

void ClippingRectangleNode::visit(Renderer& renderer, const AffineTransform& parentTransform, uint32_t parentFlags) {
    if (!isVisible()) return;
    if (!enabled_ || !dynamic_cast<GLRenderer*>(&renderer)) {
        Node::visit(renderer, parentTransform, parentFlags);
        return;
    }
    Rect world = (parentTransform * getNodeToParentTransform()).apply(region_);
    beginCommand_.globalZ = endCommand_.globalZ = getGlobalZOrder();
    // The world rectangle is captured by value, so changing the region later does not affect a
    // command already queued. Each push needs the matching pop submitted after the children.
    beginCommand_.func = [world](GLRenderer& r) { r.pushScissor(world); };
    endCommand_.func = [](GLRenderer& r) { r.popScissor(); };
    renderer.submit(beginCommand_);
    Node::visit(renderer, parentTransform, parentFlags);
    renderer.submit(endCommand_);
}

}  // namespace engine
