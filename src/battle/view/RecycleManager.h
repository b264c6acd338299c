#pragma once
// The node pool of one battle index: sprites that left the battlefield wait here for reuse,
// keyed by kind and sub-type, last in first out. The pool holds one reference on every node.

#include <map>
#include <vector>

#include "engine/base/Ref.h"

namespace engine {
class Node;
}

class RecycleManager {
public:
    // Pool kinds.
    static constexpr int KIND_MONSTER = 0;
    static constexpr int KIND_BULLET = 1;
    static constexpr int KIND_MONSTER_BULLET = 10;
    static constexpr int KIND_FATAL = 20;

    // The pool of index 0 or 1; null for any other index.
    static RecycleManager* getInstance(int battleIndex);

    // The most recently recycled node of the kind and sub-type, auto-released and out of the
    // pool; null when there is none.
    engine::Node* getNode(int kind, int subType);
    void recyleNode(int kind, int subType, engine::Node* node);
    // Drops every pooled node.
    void releaseRecycle();
    // Nodes waiting under the kind and sub-type.
    std::size_t count(int kind, int subType) const;

private:
    RecycleManager() = default;

    std::map<int, std::map<int, std::vector<engine::RefPtr<engine::Node>>>> pool_;
};
