#pragma once
// Drives an Application: the GL-attribute entry, the launch entry, then the frame loop on a
// clock, one Director::mainLoop per frame interval, until the Director has ended or a frame
// count is reached. The clock and the sleep are replaceable (tests run on a fake clock).

#include "engine/base/Size.h"

#include <functional>

namespace engine {

class Application;

class ApplicationRunner {
public:
    using Clock = std::function<double()>;        // monotonic seconds
    using Sleeper = std::function<void(double)>;  // waits that many seconds

    // Without a clock or sleeper the steady clock and a real sleep are used.
    explicit ApplicationRunner(Application& application, Clock clock = {}, Sleeper sleeper = {});

    // Hands the window size to the Director, then calls the GL-attribute and launch entries.
    // False when the application refused to launch (or was launched already).
    bool launch(const Size& windowPixels);

    // Runs frames until the Director has ended or maxFrames frames ran (negative: no limit).
    // Returns the number of frames run.
    long run(long maxFrames);

    // The application loses / gets back the screen.
    void enterBackground();
    void enterForeground();
    bool isInBackground() const { return background_; }

    // Called after every frame, where a window would swap its buffers (an off-screen view ends
    // its frame there).
    void setFrameEnd(std::function<void()> frameEnd) { frameEnd_ = std::move(frameEnd); }

    // Frames per second of the last run (0 before any frame).
    double framesPerSecond() const { return fps_; }

private:
    Application& application_;
    Clock clock_;
    Sleeper sleeper_;
    std::function<void()> frameEnd_;
    bool launched_ = false;
    bool background_ = false;
    double fps_ = 0.0;
};

}  // namespace engine
