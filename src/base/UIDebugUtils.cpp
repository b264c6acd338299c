/*
 * Marks a node by adding children to it: a filled layer for its box, or a draw node for each
 * single shape. The three shape functions share one helper that creates and attaches the draw
 * node, then draw into it. Marks add up, since a call does not remove what an earlier one left.
 */
#include "base/UIDebugUtils.h"

#include "engine/core/Node.h"
#include "engine/render/DrawNode.h"
#include "engine/render/LayerColor.h"

using engine::Color4B;
using engine::Color4F;
using engine::DrawNode;
using engine::Node;
using engine::Rect;
using engine::Vec2;

namespace {

DrawNode* addDrawNode(Node* node) {
    DrawNode* draw = DrawNode::create();
    node->addChild(draw, UIDebugUtils::DRAW_Z_ORDER, UIDebugUtils::DRAW_TAG);
    return draw;
}

}  // namespace

void UIDebugUtils::markNode(Node* node, const Color4B& color) {
    // The size is read once, here, so a node resized later keeps a layer of the old size.
    const engine::Size& size = node->getContentSize();
    engine::LayerColor* layer = engine::LayerColor::create(color, size.width, size.height);
    layer->setAnchorPoint(Vec2(0, 0));
    layer->setPosition(Vec2(0, 0));
    node->addChild(layer, LAYER_Z_ORDER, LAYER_TAG);
}

void UIDebugUtils::markNodeDot(Node* node, const Vec2& position, const Color4F& color, float radius) {
    addDrawNode(node)->drawDot(position, radius, color);
}

void UIDebugUtils::markNodeSquare(Node* node, const Vec2& centre, const Color4F& color, float size) {
    // The square is centred on the point: size 10 around (50, 50) runs from (45, 45) to (55, 55).
    const Vec2 half(size / 2, size / 2);
    addDrawNode(node)->drawRect(centre - half, centre + half, color);
}

void UIDebugUtils::markNodeRect(Node* node, const Rect& rect, const Color4F& color) {
    addDrawNode(node)->drawRect(rect.origin, Vec2(rect.getMaxX(), rect.getMaxY()), color);
}
