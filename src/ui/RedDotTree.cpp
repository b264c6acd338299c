/*
 * Finds, inserts and erases the keys of one tree level and detaches its recorded badges.
 */
#include "ui/RedDotTree.h"

RedDotTree* RedDotTree::find(int key) {
    auto it = children.find(key);
    return it == children.end() ? nullptr : &it->second;
}

RedDotTree& RedDotTree::ensure(int key) { return children[key]; }

void RedDotTree::drop(int key) {
    auto it = children.find(key);
    if (it == children.end()) return;
    it->second.removeDots();
    children.erase(it);
}

void RedDotTree::removeDots() {
    for (auto& dot : dots) {
        // The badge may have lost its parent already, when its screen was destroyed.
        if (dot->getParent() != nullptr) dot->removeFromParent();
    }
    dots.clear();
}

void RedDotTree::clear() {
    removeDots();
    children.clear();
}
