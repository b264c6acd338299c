/*
 * Reduces edge, corner and centre placements to one calculation: find a reference point on the
 * target, then move the node until its own chosen point lands there. The sibling variants hand
 * their fractions straight to layout, the parent variants go through inParent first. The position
 * is computed once, so a later change of size, scale or anchor needs a new call. fitScreen changes
 * scale rather than position, so it belongs before the placement.
 */
#include "base/LayoutUtil.h"

#include <algorithm>

#include "base/Screen.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/Node.h"

using engine::Node;

// With both anchors at 0.5, layoutLeft of a node 100 wide beside a target 80 wide at x 200 gives
// rx = 200 + (0 - 0.5) * 80 = 160 and x = 160 - (1 - 0.5) * 100 = 110. The node then spans 60 to
// 160 and touches the target's left edge; dx -10 would open a gap of 10.
void LayoutUtil::layout(Node* node, float ax, float ay, Node* target, float tx, float ty, bool inTarget, float dx,
                        float dy) {
    if (!node || !target) {
        QV_LOGE("LayoutUtil: layout without a %s", node ? "target" : "node");
        return;
    }
    const engine::Vec2& nodeAnchor = node->getAnchorPoint();
    float rx;
    float ry;
    if (inTarget) {
        // Measured from the corner (0, 0) of the parent's content, so the parent's own position,
        // anchor and scale do not enter.
        const engine::Size& size = target->getContentSize();
        rx = tx * size.width;
        ry = ty * size.height;
    } else {
        // A position is where the anchor sits, so the distance to the wanted point starts from the
        // anchor's fraction, not from 0.
        const engine::Vec2& targetAnchor = target->getAnchorPoint();
        const engine::Rect box = target->getBoundingBox();
        rx = target->getPositionX() + (tx - targetAnchor.x) * box.size.width;
        ry = target->getPositionY() + (ty - targetAnchor.y) * box.size.height;
    }
    // Only the size of this box is used; where the node stood before has no influence.
    const engine::Rect box = node->getBoundingBox();
    node->setPosition(rx - (ax - nodeAnchor.x) * box.size.width + dx, ry - (ay - nodeAnchor.y) * box.size.height + dy);
}

// The same fractions serve both sides, which keeps the node inside: with fx 1, its right edge
// meets the parent's right edge.
void LayoutUtil::inParent(Node* node, float fx, float fy, float dx, float dy) {
    if (!node || !node->getParent()) {
        QV_LOGE("LayoutUtil: parent layout of a node without a parent");
        return;
    }
    layout(node, fx, fy, node->getParent(), fx, fy, true, dx, dy);
}

void LayoutUtil::layoutLeft(Node* n, Node* t, float dx, float dy) { layout(n, 1, 0.5f, t, 0, 0.5f, false, dx, dy); }
void LayoutUtil::layoutRight(Node* n, Node* t, float dx, float dy) { layout(n, 0, 0.5f, t, 1, 0.5f, false, dx, dy); }
void LayoutUtil::layoutTop(Node* n, Node* t, float dx, float dy) { layout(n, 0.5f, 0, t, 0.5f, 1, false, dx, dy); }
void LayoutUtil::layoutBottom(Node* n, Node* t, float dx, float dy) { layout(n, 0.5f, 1, t, 0.5f, 0, false, dx, dy); }
void LayoutUtil::layoutCenter(Node* n, Node* t, float dx, float dy) {
    layout(n, 0.5f, 0.5f, t, 0.5f, 0.5f, false, dx, dy);
}
// The first word names the side, the second the flush edge: LeftTop stands left of the target with
// the tops level, TopLeft stands above it with the left edges level.
void LayoutUtil::layoutLeftTop(Node* n, Node* t, float dx, float dy) { layout(n, 1, 1, t, 0, 1, false, dx, dy); }
void LayoutUtil::layoutRightTop(Node* n, Node* t, float dx, float dy) { layout(n, 0, 1, t, 1, 1, false, dx, dy); }
void LayoutUtil::layoutTopLeft(Node* n, Node* t, float dx, float dy) { layout(n, 0, 0, t, 0, 1, false, dx, dy); }
void LayoutUtil::layoutTopRight(Node* n, Node* t, float dx, float dy) { layout(n, 1, 0, t, 1, 1, false, dx, dy); }
void LayoutUtil::layoutLeftBottom(Node* n, Node* t, float dx, float dy) { layout(n, 1, 0, t, 0, 0, false, dx, dy); }
void LayoutUtil::layoutRightBottom(Node* n, Node* t, float dx, float dy) { layout(n, 0, 0, t, 1, 0, false, dx, dy); }
void LayoutUtil::layoutBottomLeft(Node* n, Node* t, float dx, float dy) { layout(n, 0, 1, t, 0, 0, false, dx, dy); }
void LayoutUtil::layoutBottomRight(Node* n, Node* t, float dx, float dy) { layout(n, 1, 1, t, 1, 0, false, dx, dy); }

void LayoutUtil::layoutParentLeft(Node* n, float dx, float dy) { inParent(n, 0, 0.5f, dx, dy); }
// Offsets keep their direction at every edge, so a margin from the right edge needs a negative dx.
void LayoutUtil::layoutParentRight(Node* n, float dx, float dy) { inParent(n, 1, 0.5f, dx, dy); }
void LayoutUtil::layoutParentTop(Node* n, float dx, float dy) { inParent(n, 0.5f, 1, dx, dy); }
void LayoutUtil::layoutParentBottom(Node* n, float dx, float dy) { inParent(n, 0.5f, 0, dx, dy); }
void LayoutUtil::layoutParentCenter(Node* n, float dx, float dy) { inParent(n, 0.5f, 0.5f, dx, dy); }
void LayoutUtil::layoutParentLeftTop(Node* n, float dx, float dy) { inParent(n, 0, 1, dx, dy); }
void LayoutUtil::layoutParentRightTop(Node* n, float dx, float dy) { inParent(n, 1, 1, dx, dy); }
void LayoutUtil::layoutParentLeftBottom(Node* n, float dx, float dy) { inParent(n, 0, 0, dx, dy); }
void LayoutUtil::layoutParentRightBottom(Node* n, float dx, float dy) { inParent(n, 1, 0, dx, dy); }

void LayoutUtil::fitScreen(Node* node) {
    const Screen* screen = Screen::getCurrentScreen();
    if (!node || !screen) {
        QV_LOGE("LayoutUtil: fitScreen %s", node ? "before the screen is set up" : "without a node");
        return;
    }
    const engine::Size& frame = engine::Director::getInstance()->getWindowSize();
    const float larger = std::max(frame.width, frame.height);
    const float smaller = std::min(frame.width, frame.height);
    // Written as a negated test so that a NaN size is turned away along with zero, before the
    // division.
    if (!(smaller > 0.0f)) return;
    if (larger / smaller < Screen::MIN_ASPECT_RATIO) return;
    node->setScaleX(screen->getFitScreenScaleX());
    node->setScaleY(screen->getFitScreenScaleY());
}
