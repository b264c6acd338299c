#pragma once
// One finger on the screen: its id and its locations in world (design) coordinates.

#include "engine/base/Vec2.h"

namespace engine {

class Touch {
public:
    Touch() = default;
    // A touch that starts here: start, previous and current location are the same.
    Touch(int id, Vec2 location) : id_(id), location_(location), previous_(location), start_(location) {}

    int getId() const { return id_; }
    Vec2 getLocation() const { return location_; }
    Vec2 getPreviousLocation() const { return previous_; }
    Vec2 getStartLocation() const { return start_; }
    // Current minus previous location.
    Vec2 getDelta() const { return Vec2(location_.x - previous_.x, location_.y - previous_.y); }

    // The finger moved: the current location becomes the previous one.
    void moveTo(Vec2 location) {
        previous_ = location_;
        location_ = location;
    }
    // Sets every field (synthetic touches that continue a gesture).
    void set(int id, Vec2 location, Vec2 previous, Vec2 start) {
        id_ = id;
        location_ = location;
        previous_ = previous;
        start_ = start;
    }

private:
    int id_ = 0;
    Vec2 location_;
    Vec2 previous_;
    Vec2 start_;
};

}  // namespace engine
