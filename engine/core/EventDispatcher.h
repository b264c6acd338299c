#pragma once
// Delivers touch, keyboard and custom events to registered listeners. GL thread only.
//
// Order for one event: listeners with a negative fixed priority (lowest first), then listeners
// bound to a node in reverse drawing order (what is drawn on top is asked first), then listeners
// with a positive fixed priority (lowest first); registration order breaks ties. For touches
// every one-by-one listener comes before every all-at-once listener.
//
// A node's listeners are skipped while the node is not running or is paused (not when it is
// invisible) and removed when the node is cleaned up or destroyed. Listeners may be added and
// removed from inside a callback: an added one takes part from the next event on, a removed one
// is never called again.

#include "engine/core/EventListener.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class Event;
class EventCustom;
class EventTouch;
class EventKeyboard;
class Node;

class EventDispatcher {
public:
    static EventDispatcher& getInstance();

    EventDispatcher();
    ~EventDispatcher();
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;

    // Binds the listener to the node's place in the scene. False (and nothing registered) for a
    // null node or listener, a listener without callbacks or one already registered.
    bool addNodeListener(const std::shared_ptr<EventListener>& listener, Node* node);
    // A fixed priority other than 0 (0 is the scene's band and is refused).
    bool addFixedListener(const std::shared_ptr<EventListener>& listener, int priority);
    // A custom-event listener at a fixed priority; returns it (null for an empty name or callback).
    std::shared_ptr<EventListener> addCustomListener(const std::string& eventName,
                                                     std::function<void(EventCustom*)> callback, int priority = 1);

    void removeListener(EventListener* listener);
    // The node's listeners (and, when recursive, those of its descendants).
    void removeNodeListeners(Node* node, bool recursive = false);
    void removeCustomListeners(const std::string& eventName);
    void removeAllListeners();

    // Pauses or resumes dispatching as a whole (events are dropped while disabled).
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }

    void dispatch(Event& event);
    void dispatchCustom(const std::string& eventName, void* userData = nullptr);

    // Registered listeners of one key (see the listener classes' kKey and keyFor), pending ones
    // included.
    std::size_t countListeners(const std::string& key) const;
    bool isDispatching() const { return depth_ > 0; }

private:
    struct KeyList {
        std::vector<std::shared_ptr<EventListener>> fixed;  // kept sorted by priority, then sequence
        std::vector<std::shared_ptr<EventListener>> nodeBound;
        bool fixedDirty = false;
    };

    bool admit(const std::shared_ptr<EventListener>& listener);
    void insert(const std::shared_ptr<EventListener>& listener);
    class NodeWatcher;
    void unregister(EventListener* listener);
    void afterDispatch();
    void purge();
    // A listener as it was registered when a dispatch started; a later removal or registration
    // (a new sequence) makes the entry stale.
    struct Turn {
        EventListener* listener;
        std::uint64_t sequence;
    };
    // The listeners of a key in delivery order (the pointers stay valid until the outermost
    // dispatch ends, because removal is deferred until then).
    void ordered(const std::string& key, std::vector<Turn>& out);
    bool takesEvents(const Turn& turn) const;

    void dispatchTouch(EventTouch& event);
    void dispatchKeyboard(EventKeyboard& event);
    void dispatchCustomEvent(EventCustom& event);

    std::unordered_map<std::string, KeyList> lists_;
    std::unordered_map<Node*, std::vector<EventListener*>> byNode_;
    std::vector<std::shared_ptr<EventListener>> pending_;
    std::uint64_t nextSequence_ = 1;
    int depth_ = 0;
    std::uint64_t firstSequenceOfDispatch_ = 0;
    bool needsPurge_ = false;
    bool enabled_ = true;
    std::unique_ptr<NodeWatcher> watcher_;
};

}  // namespace engine
