#pragma once
// One step of the play-through: what a player does or waits for, ticked once a frame until it is
// done or fails.

#include <functional>
#include <string>
#include <utility>

namespace engine {
class TouchTracker;
}

namespace host::playthrough {

enum class StepState { Running, Done, Failed };

// What a step sees while it runs.
struct StepContext {
    explicit StepContext(engine::TouchTracker& touches) : finger(touches) {}

    engine::TouchTracker& finger;
    float dt = 0;               // game time of this frame, in seconds
    float frames = 0;           // game time since the step began, in frames of 1/60 s
    double realSeconds = 0;     // monotonic time since the step began
    double requestSeconds = 0;  // the request layer's time-out
    int tick = 0;               // ticks of this step so far, the first is 1
    std::string waitedFor;      // set by a failing step: what it expected
    // Writes a picture of the last frame under the name; false when it could not.
    std::function<bool(const std::string& fileName)> camera;

    StepState fail(std::string what) {
        waitedFor = std::move(what);
        return StepState::Failed;
    }
};

struct Step {
    Step(std::string stepName, std::function<StepState(StepContext&)> stepTick)
        : name(std::move(stepName)), tick(std::move(stepTick)) {}

    std::string name;
    std::function<StepState(StepContext&)> tick;
    // The picture it writes ("" for none).
    std::string picture;
};

}  // namespace host::playthrough
