#pragma once
// Afterimages: a snapshot of a node left where the node stands, fading out and then removing
// itself.

namespace engine {
class Node;
}

class ShadowUtils {
public:
    // Draws the node now into a texture of its bounding box and adds a sprite of it to the parent,
    // at the node's place and size (the snapshot carries the node's scale), with the given opacity (0 to 255); the
    // sprite fades out over the seconds and is removed. Nothing for a node narrower than 1 unit, without a parent for
    // the ghost, or without a GL context. The snapshot frames the node whose anchor point is its bottom centre.
    static void addGhost(engine::Node* node, engine::Node* parent, float seconds, int opacity);
};
