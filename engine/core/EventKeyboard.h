#pragma once
// A key press or release.

#include "engine/core/Event.h"

namespace engine {

// Key codes of the engine. Back is the device's back key (escape on a desktop keyboard).
enum class KeyCode : int {
    None = 0,
    Back = 6,
    Menu = 100,
    Enter = 101,
    Space = 102,
    Left = 103,
    Right = 104,
    Up = 105,
    Down = 106,
};

class EventKeyboard : public Event {
public:
    EventKeyboard(KeyCode key, bool pressed) : Event(Type::Keyboard), key_(key), pressed_(pressed) {}

    KeyCode getKeyCode() const { return key_; }
    bool isPressed() const { return pressed_; }

private:
    KeyCode key_;
    bool pressed_;
};

}  // namespace engine
