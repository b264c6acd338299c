#pragma once
// A monster's speed factor for moving or attacking: a base rate times the rates of timed items.

#include <map>

class SpeedManager {
public:
    // A RAMP item's rate moves toward 1.0 by its delta each second; any other type keeps its rate.
    enum SpeedType { CONSTANT = 0, RAMP = 1 };

    struct tagItem {
        float rate;
        float time;   // remaining seconds
        float delta;  // rate change per second
        SpeedType type;
    };

    // An item with that id only gets the new remaining time; otherwise a new item.
    void addItem(int id, float rate, float duration, SpeedType type);
    // Ages every item; removes those whose time is over.
    void update(float dt);
    float getRate() const;
    void clear() { items_.clear(); }

    const std::map<int, tagItem>& getItems() const { return items_; }

private:
    float baseRate_ = 1.0f;
    std::map<int, tagItem> items_;
};
