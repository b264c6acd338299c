#pragma once
// Per-node subscriptions to named custom events. A node subscribes in its enter step and drops
// all of its subscriptions with one removeAllEvents call in its exit step.
//
// Subscriptions never outlive their node: when a node is cleaned up or destroyed, whatever it
// still has recorded here is removed from the dispatcher, so a destroyed node is never called
// and a new node at the same address starts with nothing.

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/NodeHooks.h"

namespace engine {
class EventCustom;
class EventListener;
class Node;
}  // namespace engine

class CustomEventMgr {
public:
    using Callback = std::function<void(engine::EventCustom*)>;

    static CustomEventMgr* getInstance();

    // Registers a listener for the name with the engine's dispatcher (fixed priority 1) and
    // records it under the node. Nothing is merged: subscribing twice runs the callback twice.
    // An empty name or callback registers nothing (logged). Returns the listener (null when none
    // was registered); it stays valid until the node's subscriptions are removed.
    engine::EventListener* addEvent(const std::string& name, Callback callback, engine::Node* node);
    // Removes the node's listeners from the dispatcher in the order they were added and forgets
    // the node. Nothing happens for a node without subscriptions.
    void removeAllEvents(engine::Node* node);

    bool hasEvents(const engine::Node* node) const { return listeners_.count(node) != 0; }
    std::size_t countEvents(const engine::Node* node) const;

    CustomEventMgr(const CustomEventMgr&) = delete;
    CustomEventMgr& operator=(const CustomEventMgr&) = delete;

private:
    CustomEventMgr();
    ~CustomEventMgr();

    class NodeWatcher : public engine::NodeObserver {
    public:
        explicit NodeWatcher(CustomEventMgr& owner) : owner_(owner) {}
        void onNodeCleanup(engine::Node* node) override;
        void onNodeDestroyed(engine::Node* node) override;

    private:
        CustomEventMgr& owner_;
    };

    // Node addresses are identities only; the registry never dereferences them.
    std::map<const engine::Node*, std::vector<std::shared_ptr<engine::EventListener>>> listeners_;
    NodeWatcher watcher_;
};
