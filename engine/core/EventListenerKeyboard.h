#pragma once
// Key presses and releases.

#include "engine/core/EventKeyboard.h"
#include "engine/core/EventListener.h"

#include <functional>

namespace engine {

class EventListenerKeyboard final : public EventListener {
public:
    static constexpr const char* kKey = "keyboard";

    static std::shared_ptr<EventListenerKeyboard> create() {
        return std::shared_ptr<EventListenerKeyboard>(new EventListenerKeyboard());
    }

    std::function<void(KeyCode, Event*)> onKeyPressed;
    std::function<void(KeyCode, Event*)> onKeyReleased;

    bool hasCallbacks() const override { return onKeyPressed || onKeyReleased; }

private:
    EventListenerKeyboard() : EventListener(Kind::Keyboard, kKey) {}
};

}  // namespace engine
