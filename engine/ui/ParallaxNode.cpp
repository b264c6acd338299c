#include "engine/ui/ParallaxNode.h"

#include <algorithm>

namespace engine {

ParallaxNode* ParallaxNode::create() { return createAutoreleased<ParallaxNode>(); }

ParallaxNode::Entry* ParallaxNode::find(const Node* child) {
    for (Entry& e : entries_) {
        if (e.child == child) return &e;
    }
    return nullptr;
}

void ParallaxNode::setEntry(Node* child, const Vec2& ratio, const Vec2& offset) {
    if (Entry* e = find(child)) {
        e->ratio = ratio;
        e->offset = offset;
    } else {
        entries_.push_back({child, ratio, offset});
    }
}

void ParallaxNode::addChild(Node* child, int localZOrder, const Vec2& ratio, const Vec2& offset) {
    if (!child) return;
    Node::addChild(child, localZOrder);
    if (child->getParent() != this) return;  // refused by the tree
    setEntry(child, ratio, offset);
    place(*find(child));
}

void ParallaxNode::addChildNode(Node* child, int localZOrder) {
    Node::addChildNode(child, localZOrder);
    if (child && child->getParent() == this) setEntry(child, Vec2(1.0f, 1.0f), child->getPosition());
}

void ParallaxNode::place(const Entry& entry) {
    const Vec2& p = getPosition();
    // Seen from the parent: p * ratio + offset; the child's own position is relative to p.
    entry.child->setPosition(
        Vec2(p.x * entry.ratio.x + entry.offset.x - p.x, p.y * entry.ratio.y + entry.offset.y - p.y));
}

void ParallaxNode::setPosition(const Vec2& position) {
    Node::setPosition(position);
    const auto& children = getChildren();
    // Entries of children that left by another way are dropped here.
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(),
                                  [&](const Entry& e) {
                                      return std::find(children.begin(), children.end(), e.child) == children.end();
                                  }),
                   entries_.end());
    for (const Entry& e : entries_) place(e);
}

void ParallaxNode::removeChild(Node* child, bool cleanup) {
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.child == child; }),
                   entries_.end());
    Node::removeChild(child, cleanup);
}

void ParallaxNode::removeAllChildren(bool cleanup) {
    entries_.clear();
    Node::removeAllChildren(cleanup);
}

bool ParallaxNode::getChildParallax(const Node* child, Vec2* ratio, Vec2* offset) const {
    for (const Entry& e : entries_) {
        if (e.child != child) continue;
        if (ratio) *ratio = e.ratio;
        if (offset) *offset = e.offset;
        return true;
    }
    return false;
}

}  // namespace engine
