#pragma once
// One node of a notification tree: the badges recorded for it and its lit keys. A key is lit
// while it is present in its parent's children; a root is lit while it has children. Copies take
// their own reference on each badge; destroying a tree releases its badges without taking them
// off their parents.

#include <map>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/core/Node.h"

struct RedDotTree {
    std::vector<engine::RefPtr<engine::Node>> dots;
    std::map<int, RedDotTree> children;

    bool isLit() const { return !children.empty(); }
    bool has(int key) const { return children.count(key) != 0; }
    // The key's tree, or null when the key is absent.
    RedDotTree* find(int key);
    // Inserts the key with an empty tree when absent; a present key keeps its tree.
    RedDotTree& ensure(int key);
    // Takes the key's badges off their parents, then erases the key with its tree.
    void drop(int key);
    // Takes this tree's own badges off their parents and forgets them; keys are untouched.
    void removeDots();
    // removeDots, then every key erased.
    void clear();
};
