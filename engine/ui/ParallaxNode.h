#pragma once
// A node whose children move at their own rates when the node moves: a child's position, seen
// from the parallax node's parent, is the parallax node's position times the child's ratio plus
// the child's offset (the node itself is meant to stay unscaled and unrotated, anchor at its
// origin). A ratio of (1, 1) follows the node exactly, smaller ratios lag behind (far layers).
//
// Children added the ordinary way get ratio (1, 1) and keep their position as the offset.

#include <vector>

#include "engine/core/Node.h"

namespace engine {

class ParallaxNode : public Node {
public:
    static ParallaxNode* create();

    using Node::addChild;
    void addChild(Node* child, int localZOrder, const Vec2& ratio, const Vec2& offset);

    using Node::setPosition;
    void setPosition(const Vec2& position) override;
    void removeChild(Node* child, bool cleanup = true) override;
    void removeAllChildren(bool cleanup = true) override;

    // The child's ratio and offset; false when it is not a child of this node.
    bool getChildParallax(const Node* child, Vec2* ratio, Vec2* offset) const;

protected:
    void addChildNode(Node* child, int localZOrder) override;

private:
    struct Entry {
        Node* child;
        Vec2 ratio;
        Vec2 offset;
    };
    void place(const Entry& entry);
    Entry* find(const Node* child);
    void setEntry(Node* child, const Vec2& ratio, const Vec2& offset);

    std::vector<Entry> entries_;
};

}  // namespace engine
