#include <chrono>
#include <cstdint>

#include "GameSteps.h"
#include "HomeTown.h"
#include "NodeFinder.h"
#include "Segments.h"
#include "TutorialSteps.h"
#include "base/util/GameClock.h"
#include "scenes/SceneManager.h"
#include "ui/PopupMgr.h"
#include "ui/RewardPopup.h"

namespace host::playthrough {

namespace {

constexpr int TUTORIAL_FRAMES = 60 * 30;
// The longest work of a level-1 mine is two hours; the phone is left for a little longer.
constexpr int64_t AWAY_SECONDS = 2 * 3600 + 60;

// The device's own clocks, with the wall clock moved on by a set amount: the player leaves the
// phone for a while. Durations (the monotonic clock) are untouched.
class AwayClock : public ClockSource {
public:
    uint64_t deviceMillis() override {
        const auto now = std::chrono::system_clock::now().time_since_epoch();
        return static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count()) + away_;
    }
    uint64_t monotonicMillis() override {
        const auto now = std::chrono::steady_clock::now().time_since_epoch();
        return static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
    }
    void leave(int64_t seconds) { away_ += static_cast<uint64_t>(seconds) * 1000u; }

private:
    uint64_t away_ = 0;
};

Step leaveThePhone(int64_t seconds) {
    return {"leave-the-phone", [seconds](StepContext&) {
                // Lives for the rest of the run: the clocks read it from any thread.
                static AwayClock clock;
                clock.leave(seconds);
                SetClockSource(&clock);
                return StepState::Done;
            }};
}

bool shown(const char* name) {
    engine::Node* node = findNamed(name);
    return node != nullptr && whyNotTappable(node).empty();
}

}  // namespace

// The mines, opened by their building as the home town's tutorial points at it (stage 8 on):
// their unlock reward, their tutorial's works started, the phone left past their end and the
// first mine's work claimed.
Segment mineSegment() {
    return {"mine",
            {
                followTutorialIntoBuilding("the mines"),
                waitScene(SceneManager::MINE),
                // The first visit after the mines open grants their unlock reward.
                waitPopup<RewardPopup>("the mines' unlock reward"),
                settle(),
                // While the mines' tutorial waits for the scene, the back key is not taken.
                tapNode("ok"),
                waitNoPopup(),
                // The mines' tutorial starts a work in each of the first two mines.
                throughTutorial("mine", TUTORIAL_FRAMES),
                settle(),
                picture("mine"),
                tapNode("mine_0"),
                waitUntil(
                    "the working page", [] { return findNamed("mine_claim") != nullptr && !shown("mine_work"); },
                    APPEAR_FRAMES),
                settle(),
                picture("mine_working"),
                leaveThePhone(AWAY_SECONDS),
                waitUntil(
                    "the claim button", [] { return shown("mine_claim"); }, APPEAR_FRAMES),
                tapNode("mine_claim"),
                waitPopup<RewardPopup>("the mine's reward"),
                settle(),
                picture("mine_claimed"),
                tapNode("ok"),
                waitNoPopup(),
                backKey(),
                waitScene(SceneManager::HOME),
            }};
}

}  // namespace host::playthrough
