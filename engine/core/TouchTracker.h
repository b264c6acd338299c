#pragma once
// Turns raw pointer input (id and location per finger) into touches with their previous and
// start locations, and dispatches them. The host feeds it from the device; tests and tools use
// it to play taps and drags.

#include "engine/core/EventTouch.h"
#include "engine/core/Touch.h"

#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

class EventDispatcher;

class TouchTracker {
public:
    struct Point {
        int id;
        Vec2 location;
    };

    explicit TouchTracker(EventDispatcher* dispatcher = nullptr);  // null: the shared dispatcher
    ~TouchTracker();
    TouchTracker(const TouchTracker&) = delete;
    TouchTracker& operator=(const TouchTracker&) = delete;

    // Fingers that went down, moved, went up or were cancelled, in one event per call. A finger
    // that goes down again with an id still held is cancelled first; moves and ends of unknown ids
    // are ignored.
    void began(const std::vector<Point>& points);
    void moved(const std::vector<Point>& points);
    void ended(const std::vector<Point>& points);
    void cancelled(const std::vector<int>& ids);
    // Every finger still down is cancelled (the application lost the screen).
    void cancelAll();

    void began(int id, Vec2 location) { began({{id, location}}); }
    void moved(int id, Vec2 location) { moved({{id, location}}); }
    void ended(int id, Vec2 location) { ended({{id, location}}); }

    // Down and up at one place.
    void tap(Vec2 location, int id = 0);
    // Down at `from`, `steps` moves along the line, up at `to`.
    void drag(Vec2 from, Vec2 to, int steps = 4, int id = 0);

    std::size_t activeCount() const { return active_.size(); }

    // A point of the window in pixels (origin at the top-left corner, y down) in design units of
    // the Director's visible area (origin at the bottom-left corner, y up).
    static Vec2 designPointFromWindow(float pixelX, float pixelY);

private:
    void send(TouchPhase phase, const std::vector<Touch*>& touches);

    EventDispatcher* dispatcher_;
    std::map<int, std::unique_ptr<Touch>> active_;
};

}  // namespace engine
