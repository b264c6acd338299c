#pragma once
// The one placement utility of the interface: puts a point of a node (fractions of its box) on a
// point of a sibling or of the parent, plus an offset in design units (positive dx right, dy up).
// Call it after the node's final size, scale, anchor and text are set.

namespace engine {
class Node;
}

class LayoutUtil {
public:
    // inTarget false: target is a sibling (same parent) and both are measured by their bounding
    // boxes. inTarget true: target is node's parent and its content size is used.
    static void layout(engine::Node* node, float ax, float ay, engine::Node* target, float tx, float ty, bool inTarget,
                       float dx = 0.0f, float dy = 0.0f);

    // Beside a sibling.
    static void layoutLeft(engine::Node* node, engine::Node* target, float dx = 0.0f, float dy = 0.0f);
    static void layoutRight(engine::Node* node, engine::Node* target, float dx = 0.0f, float dy = 0.0f);
    static void layoutTop(engine::Node* node, engine::Node* target, float dx = 0.0f, float dy = 0.0f);
    static void layoutBottom(engine::Node* node, engine::Node* target, float dx = 0.0f, float dy = 0.0f);
    static void layoutCenter(engine::Node* node, engine::Node* target, float dx = 0.0f, float dy = 0.0f);
    static void layoutLeftTop(engine::Node* node, engine::Node* target, float dx = 0.0f, float dy = 0.0f);
    static void layoutRightTop(engine::Node* node, engine::Node* target, float dx = 0.0f, float dy = 0.0f);
    static void layoutTopLeft(engine::Node* node, engine::Node* target, float dx = 0.0f, float dy = 0.0f);
    static void layoutTopRight(engine::Node* node, engine::Node* target, float dx = 0.0f, float dy = 0.0f);
    static void layoutLeftBottom(engine::Node* node, engine::Node* target, float dx = 0.0f, float dy = 0.0f);
    static void layoutRightBottom(engine::Node* node, engine::Node* target, float dx = 0.0f, float dy = 0.0f);
    static void layoutBottomLeft(engine::Node* node, engine::Node* target, float dx = 0.0f, float dy = 0.0f);
    static void layoutBottomRight(engine::Node* node, engine::Node* target, float dx = 0.0f, float dy = 0.0f);

    // Inside the parent, against an edge, a corner or centred.
    static void layoutParentLeft(engine::Node* node, float dx = 0.0f, float dy = 0.0f);
    static void layoutParentRight(engine::Node* node, float dx = 0.0f, float dy = 0.0f);
    static void layoutParentTop(engine::Node* node, float dx = 0.0f, float dy = 0.0f);
    static void layoutParentBottom(engine::Node* node, float dx = 0.0f, float dy = 0.0f);
    static void layoutParentCenter(engine::Node* node, float dx = 0.0f, float dy = 0.0f);
    static void layoutParentLeftTop(engine::Node* node, float dx = 0.0f, float dy = 0.0f);
    static void layoutParentRightTop(engine::Node* node, float dx = 0.0f, float dy = 0.0f);
    static void layoutParentLeftBottom(engine::Node* node, float dx = 0.0f, float dy = 0.0f);
    static void layoutParentRightBottom(engine::Node* node, float dx = 0.0f, float dy = 0.0f);

    // On a view at least as wide as 16:9, sets the node's scale to the current screen's fit
    // scales (replacing its scale); narrower views leave it as it is.
    static void fitScreen(engine::Node* node);

private:
    static void inParent(engine::Node* node, float fx, float fy, float dx, float dy);
};
