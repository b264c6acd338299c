#pragma once
// The base of every listener. A listener is shared: the dispatcher keeps it while it is
// registered, its owner may keep it too (to change its flags or remove it later).

#include <cstdint>
#include <memory>
#include <string>

namespace engine {

class Node;

class EventListener {
public:
    enum class Kind { TouchOneByOne, TouchAllAtOnce, Keyboard, Custom };

    virtual ~EventListener() = default;
    EventListener(const EventListener&) = delete;
    EventListener& operator=(const EventListener&) = delete;

    Kind getKind() const { return kind_; }
    // Listeners of the same key receive the same events (a custom listener's key holds its name).
    const std::string& getKey() const { return key_; }

    // A disabled listener is skipped; it stays registered.
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }

    bool isRegistered() const { return registered_; }
    // The node whose place in the scene orders the listener; null for a fixed priority, and null
    // again once the node is gone.
    Node* getNode() const { return node_; }
    int getFixedPriority() const { return fixedPriority_; }

    // True when the callbacks the listener needs are set.
    virtual bool hasCallbacks() const = 0;

protected:
    EventListener(Kind kind, std::string key) : kind_(kind), key_(std::move(key)) {}

private:
    friend class EventDispatcher;
    Kind kind_;
    std::string key_;
    bool enabled_ = true;
    bool registered_ = false;
    Node* node_ = nullptr;
    int fixedPriority_ = 0;
    std::uint64_t sequence_ = 0;  // registration order, breaks ties; new on every registration
    int storedIn_ = 0;            // which of the dispatcher's lists holds it: 0 none, 1 fixed, 2 node
};

}  // namespace engine
