#pragma once
// The scripted play-through: taps and keys as a player would give them, from the cover scene into
// a campaign battle with automatic attack and back to the menus, with a picture of each scene.
// Steps whose screens are not built yet (the stage map's choice, the loadout's fight button, the
// result page's return) are taken through the scene manager, as those screens would. Runs on the
// Director's scheduler, one step per frame; when done it ends the application.

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class TouchTracker;
}

namespace host {

class PlayThrough {
public:
    // Writes a picture of the last frame to the path; false when it could not.
    using Camera = std::function<bool(const std::string& path)>;

    // The longest a battle may take, in frames of 1/60 s.
    static constexpr int BATTLE_FRAME_LIMIT = 60 * 60 * 5;

    PlayThrough(std::string pictureDir, Camera camera);
    ~PlayThrough();

    // Schedules the steps on the Director's scheduler.
    void start();
    bool isFinished() const { return finished_; }
    bool succeeded() const { return finished_ && failure_.empty(); }
    const std::string& failure() const { return failure_; }
    const std::vector<std::string>& pictures() const { return pictures_; }
    // Scene ids in the order they were seen.
    const std::vector<int>& scenesSeen() const { return scenes_; }

private:
    enum class Step {
        Cover,
        Home,
        TestPopup,
        Menus,
        Loading,
        Battle,
        Result,
        BackToHome,
        Done,
    };

    void frame();
    void enter(Step step);
    void picture(const std::string& name);
    void tapAt(float x, float y);
    void backKey();
    void fail(const std::string& why);
    bool waited(int frames) const { return framesInStep_ >= frames; }

    std::string pictureDir_;
    Camera camera_;
    std::unique_ptr<engine::TouchTracker> finger_;
    Step step_ = Step::Cover;
    int framesInStep_ = 0;
    int marker_ = 0;  // progress within a step
    bool finished_ = false;
    std::string failure_;
    std::vector<std::string> pictures_;
    std::vector<int> scenes_;
};

}  // namespace host
