/*
 * Keeps nodes in nested maps, kind to sub-type to a vector used as a stack.
 */
#include "battle/view/RecycleManager.h"

#include "engine/core/Node.h"

RecycleManager* RecycleManager::getInstance(int battleIndex) {
    static RecycleManager pools[2];
    if (battleIndex < 0 || battleIndex >= 2) return nullptr;
    return &pools[battleIndex];
}

engine::Node* RecycleManager::getNode(int kind, int subType) {
    auto kindIt = pool_.find(kind);
    if (kindIt == pool_.end()) return nullptr;
    auto listIt = kindIt->second.find(subType);
    if (listIt == kindIt->second.end() || listIt->second.empty()) return nullptr;
    engine::Node* node = listIt->second.back().get();
    // The vector may hold the last reference; this pair carries the node past pop_back until the
    // caller attaches it.
    node->retain();
    node->autorelease();
    listIt->second.pop_back();
    return node;
}

void RecycleManager::recyleNode(int kind, int subType, engine::Node* node) {
    if (!node) return;
    // Indexing creates missing levels. Duplicates are not detected, so a node must be handed in
    // once per stay.
    pool_[kind][subType].emplace_back(node);
}

void RecycleManager::releaseRecycle() { pool_.clear(); }

std::size_t RecycleManager::count(int kind, int subType) const {
    auto kindIt = pool_.find(kind);
    if (kindIt == pool_.end()) return 0;
    auto listIt = kindIt->second.find(subType);
    return listIt == kindIt->second.end() ? 0 : listIt->second.size();
}
