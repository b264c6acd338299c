/*
 * Ties custom event listeners to nodes, so that they go when the node does. addEvent() registers
 * with the dispatcher and records the listener under its node; a watcher on the engine's node
 * hooks calls removeAllEvents() on cleanup and again on destruction. Nodes serve only as map keys
 * and are neither retained nor dereferenced.
 */
#include "base/CustomEventMgr.h"

#include <utility>

#include "engine/base/Log.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListener.h"

namespace {
constexpr int kListenerPriority = 1;
}

CustomEventMgr* CustomEventMgr::getInstance() {
    static CustomEventMgr instance;
    return &instance;
}

CustomEventMgr::CustomEventMgr() : watcher_(*this) { engine::NodeHooks::addObserver(&watcher_); }

// Listeners still recorded at process end stay with the dispatcher; only the records go.
CustomEventMgr::~CustomEventMgr() { engine::NodeHooks::removeObserver(&watcher_); }

engine::EventListener* CustomEventMgr::addEvent(const std::string& name, Callback callback, engine::Node* node) {
    std::shared_ptr<engine::EventListener> listener =
        engine::EventDispatcher::getInstance().addCustomListener(name, std::move(callback), kListenerPriority);
    if (!listener) {
        QV_LOGE("CustomEventMgr: no listener registered for event \"%s\" (empty name or callback)", name.c_str());
        return nullptr;
    }
    // Taken before the move, which empties listener. The pointer is not owning and is good only
    // until the node's events are removed.
    engine::EventListener* const added = listener.get();
    // A null node is a valid key too, but no node's end clears it; such listeners stay until
    // removeAllEvents(nullptr).
    listeners_[node].push_back(std::move(listener));
    return added;
}

void CustomEventMgr::removeAllEvents(engine::Node* node) {
    auto found = listeners_.find(node);
    // The usual case when destruction follows a cleanup that already removed everything.
    if (found == listeners_.end()) return;
    // Taken out first: dropping a listener may destroy what its callback held, and that may come
    // back here for another node.
    std::vector<std::shared_ptr<engine::EventListener>> listeners = std::move(found->second);
    listeners_.erase(found);
    engine::EventDispatcher& dispatcher = engine::EventDispatcher::getInstance();
    for (const auto& listener : listeners) dispatcher.removeListener(listener.get());
}

std::size_t CustomEventMgr::countEvents(const engine::Node* node) const {
    auto found = listeners_.find(node);
    return found == listeners_.end() ? 0 : found->second.size();
}

void CustomEventMgr::NodeWatcher::onNodeCleanup(engine::Node* node) { owner_.removeAllEvents(node); }

// Covers a node destroyed without cleanup. A record left behind would pass to whichever new node
// got the same address.
void CustomEventMgr::NodeWatcher::onNodeDestroyed(engine::Node* node) { owner_.removeAllEvents(node); }
