#pragma once
// One phase of one or more touches. Game code and tests may build and dispatch these (the
// tutorial replays a tap this way); the touches belong to whoever built the event.

#include "engine/core/Event.h"
#include "engine/core/Touch.h"

#include <vector>

namespace engine {

enum class TouchPhase { Began, Moved, Ended, Cancelled };

class EventTouch : public Event {
public:
    EventTouch(TouchPhase phase, std::vector<Touch*> touches)
        : Event(Type::Touch), phase_(phase), touches_(std::move(touches)) {}
    EventTouch(TouchPhase phase, Touch* touch) : EventTouch(phase, std::vector<Touch*>{touch}) {}

    TouchPhase getPhase() const { return phase_; }
    const std::vector<Touch*>& getTouches() const { return touches_; }

private:
    TouchPhase phase_;
    std::vector<Touch*> touches_;
};

}  // namespace engine
