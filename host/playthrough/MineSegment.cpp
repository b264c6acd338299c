#include <chrono>
#include <cstdint>

#include "GameSteps.h"
#include "NodeFinder.h"
#include "Segments.h"
#include "base/HighlightButton.h"
#include "base/util/GameClock.h"
#include "document/GameDataMgr.h"
#include "document/MissionStageSaver.h"
#include "engine/core/TouchTracker.h"
#include "managers/MineMgr.h"
#include "scenes/SceneManager.h"
#include "scenes/TestPopup.h"
#include "ui/PopupMgr.h"
#include "ui/RewardPopup.h"

namespace host::playthrough {

namespace {

constexpr const char* MINE_BUILDING = "the home screen's mine building";
// Frames between two taps on the picker's +1, past the buttons' sound guard.
constexpr int TAP_GAP = 6;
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

// Taps the stage picker's +1 until the campaign has reached the stage.
Step raiseStageTo(int stage) {
    return {"raise-the-stage-to-" + std::to_string(stage), [stage](StepContext& context) {
                if (GameDataMgr::getInst(0)->getMissionSaver()->getStageId() >= stage) return StepState::Done;
                auto* picker = dynamic_cast<TestPopup*>(PopupMgr::getInstance()->getTopPopup());
                engine::Node* plus = picker != nullptr ? picker->getButton(0) : nullptr;
                if (plus == nullptr) return context.fail("the stage picker's +1");
                if (context.tick % TAP_GAP == 1) context.finger.tap(worldCentre(plus));
                if (context.frames > static_cast<float>(APPEAR_FRAMES * 4))
                    return context.fail("stage " + std::to_string(stage));
                return StepState::Running;
            }};
}

bool shown(const char* name) {
    engine::Node* node = findNamed(name);
    return node != nullptr && whyNotTappable(node).empty();
}

}  // namespace

Segment mineSegment() {
    return {"mine",
            {
                // The mines open at stage 8: the developer's stage picker takes the campaign there.
                forScreen("open-stage-picker", "the home screen's test button",
                          [] {
                              PopupMgr::getInstance()->addPopup(TestPopup::create(), false);
                              return std::string();
                          }),
                waitPopup<TestPopup>("the stage picker"),
                settle(),
                raiseStageTo(MineMgr::UNLOCK_STAGE),
                backKey(),
                waitNoPopup(),
                forScreen("open-mines", MINE_BUILDING,
                          [] {
                              SceneManager::getInstance()->goScene(SceneManager::MINE, true);
                              return std::string();
                          }),
                waitScene(SceneManager::MINE),
                // The first visit after the mines open grants their unlock reward.
                waitPopup<RewardPopup>("the mines' unlock reward"),
                settle(),
                backKey(),
                waitNoPopup(),
                settle(),
                picture("mine"),
                tapNode("mine_0"),
                settle(),
                tapNode("mine_work"),
                settle(),
                tapNode("mine_start"),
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
                backKey(),
                waitNoPopup(),
                backKey(),
                waitScene(SceneManager::HOME),
            }};
}

}  // namespace host::playthrough
