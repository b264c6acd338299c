#pragma once
// A finger played over several frames: after a delay it goes down at one point, moves along the
// line to another over the given time and lifts there; then it waits for the pause and plays
// the same line backwards, and so on while the node runs and shows (hidden, it
// starts again from the first drag when it shows). The touches go through the shared
// event dispatcher, as the device's would.

#include <memory>

#include "engine/base/Vec2.h"
#include "engine/core/Node.h"
#include "engine/core/TouchTracker.h"

namespace host {

class SyntheticDrag : public engine::Node {
public:
    static SyntheticDrag* create(engine::Vec2 from, engine::Vec2 to, float delay, float seconds, float pause);

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

    int finishedDrags() const { return finished_; }

private:
    engine::Vec2 from_, to_;
    float delay_ = 0.0f, seconds_ = 0.0f, pause_ = 0.0f;
    float clock_ = 0.0f;  // time since the current drag was due
    bool down_ = false;
    bool backwards_ = false;
    int finished_ = 0;
    std::unique_ptr<engine::TouchTracker> finger_;
};

}  // namespace host
