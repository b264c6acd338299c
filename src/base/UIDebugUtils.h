#pragma once
// Drawing aids for laying out screens by hand: a coloured box behind a node, dots, squares and
// rectangle outlines over it. No code of the game calls them.

#include "engine/base/Color.h"
#include "engine/base/Rect.h"
#include "engine/base/Vec2.h"

namespace engine {
class Node;
}

class UIDebugUtils {
public:
    static constexpr int LAYER_TAG = -10000;
    static constexpr int LAYER_Z_ORDER = -1;
    static constexpr int DRAW_TAG = -23456;
    static constexpr int DRAW_Z_ORDER = 30000;

    // A colour layer of the node's content size behind its children.
    static void markNode(engine::Node* node, const engine::Color4B& color);
    // Shapes in the node's own coordinates, drawn above its children.
    static void markNodeDot(engine::Node* node, const engine::Vec2& position, const engine::Color4F& color,
                            float radius);
    static void markNodeSquare(engine::Node* node, const engine::Vec2& centre, const engine::Color4F& color,
                               float size);
    static void markNodeRect(engine::Node* node, const engine::Rect& rect, const engine::Color4F& color);
};
