#pragma once
// A listener for custom events of one name.

#include "engine/core/EventCustom.h"
#include "engine/core/EventListener.h"

#include <functional>

namespace engine {

class EventListenerCustom final : public EventListener {
public:
    using Callback = std::function<void(EventCustom*)>;

    static std::shared_ptr<EventListenerCustom> create(const std::string& eventName, Callback callback) {
        return std::shared_ptr<EventListenerCustom>(new EventListenerCustom(eventName, std::move(callback)));
    }
    // The dispatcher's key for custom events of a name.
    static std::string keyFor(const std::string& eventName) { return "custom:" + eventName; }

    const std::string& getEventName() const { return eventName_; }
    bool hasCallbacks() const override { return static_cast<bool>(callback_); }

private:
    friend class EventDispatcher;
    EventListenerCustom(const std::string& eventName, Callback callback)
        : EventListener(Kind::Custom, keyFor(eventName)), eventName_(eventName), callback_(std::move(callback)) {}

    std::string eventName_;
    Callback callback_;
};

}  // namespace engine
