#pragma once
// Plays segments of steps on the Director's scheduler, one tick a frame. A failed step stops
// the run: its name, what it waited for and what was on top are kept, and a picture
// failed-<step>.png is written. Each picture is followed by the layout check of what it shows;
// a picture with a layout problem fails the run once the script is over.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Segment.h"

namespace engine {
class TouchTracker;
}

namespace host::playthrough {

// Prints "layout check: <picture>: N problems", then each problem on a line of its own.
void printLayoutCheck(const std::string& picture, const std::vector<std::string>& problems);

class ScriptRunner {
public:
    struct Settings {
        std::string pictureDir;
        // Writes a picture of the last frame to the path; false when it could not.
        std::function<bool(const std::string& path)> camera;
        // The layout problems of what is on screen, one line each (unset: no check).
        std::function<std::vector<std::string>()> layoutCheck;
        // False: the problems are printed and the run still succeeds.
        bool layoutProblemsFail = true;
        // What the player sees on top, for a failure ("" when unknown).
        std::function<std::string()> onTop;
        // How long a wait that covers a request lasts at least, in real seconds.
        double requestSeconds = 20;
        // Ends the Director's run when the script is over.
        bool endApplication = true;
    };

    ScriptRunner(std::vector<Segment> segments, Settings settings);
    ~ScriptRunner();
    ScriptRunner(const ScriptRunner&) = delete;
    ScriptRunner& operator=(const ScriptRunner&) = delete;

    // Schedules the ticks on the running Director.
    void start();
    void tick(float dt);

    bool isFinished() const { return finished_; }
    bool succeeded() const { return finished_ && failure_.empty(); }
    // Empty while nothing failed.
    const std::string& failure() const { return failure_; }
    const std::string& failedStep() const { return failedStep_; }
    // Paths of the pictures written, in order.
    const std::vector<std::string>& pictures() const { return pictures_; }
    // The pictures whose layout check found problems, in order.
    const std::vector<std::string>& badLayouts() const { return badLayouts_; }
    const std::vector<Segment>& segments() const { return segments_; }

private:
    void beginStep();
    void finish();
    bool writePicture(const std::string& fileName);
    void checkLayout(const std::string& fileName);

    std::vector<Segment> segments_;
    Settings settings_;
    std::unique_ptr<engine::TouchTracker> finger_;
    std::size_t segment_ = 0;
    std::size_t step_ = 0;
    float frames_ = 0;
    int ticks_ = 0;
    uint64_t stepStartedMs_ = 0;
    bool scheduled_ = false;
    bool finished_ = false;
    std::string failure_;
    std::string failedStep_;
    std::vector<std::string> pictures_;
    std::vector<std::string> badLayouts_;
};

}  // namespace host::playthrough
