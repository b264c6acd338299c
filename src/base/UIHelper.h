#pragma once
// Small node utilities shared by the widgets.

#include <string>

namespace engine {
class Node;
class Scale9Sprite;
}  // namespace engine

class UIHelper {
public:
    // A nine-slice sprite of the picture's rectangle (0, 0, width, height) whose centre is inset by
    // left, top, right and bottom pixels from the edges. Null when the picture is missing.
    static engine::Scale9Sprite* createScale9Sprite(const std::string& path, int width, int height, int left, int top,
                                                    int right, int bottom);
    // Cascading opacity for the node and every descendant.
    static void setCascadeOpacityEnabled(engine::Node* node);
    // False when the node or one of its ancestors below the root is hidden. The root is not
    // tested, and a node without a parent counts as visible.
    static bool isVisibleParent(engine::Node* node);
    // Scales the node down, never up, until its drawn width fits maxWidth (a caption on a plate
    // whose text runs longer in some languages).
    static void fitWidth(engine::Node* node, float maxWidth);
    // The same for its drawn height (an icon in a row or box of its own height).
    static void fitHeight(engine::Node* node, float maxHeight);
};
