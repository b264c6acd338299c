#include "HomeTown.h"

#include <cmath>
#include <memory>

#include "NodeFinder.h"
#include "Steps.h"
#include "TutorialSteps.h"
#include "engine/core/Director.h"
#include "engine/core/Node.h"
#include "engine/core/TouchTracker.h"
#include "scenes/SceneManager.h"

namespace host::playthrough {

namespace {

constexpr int TOWN_FINGER = 9;
constexpr int DRAG_FRAMES = 20;
// The town glides a little after the finger is lifted.
constexpr int GLIDE_FRAMES = 30;
constexpr int MAX_DRAGS = 8;
// The longest single drag, in points.
constexpr float MAX_DRAG = 300.0f;
constexpr int FOLLOW_FRAMES = 60 * 30;

// How far the sign's centre is from the middle of the window, in points along x.
float offCentre(engine::Node* sign) {
    const float window = engine::Director::getInstance()->getWinSize().width;
    return worldCentre(sign).x - window / 2;
}

struct TownWalk {
    int drags = 0;
    // The frame the current drag began, or -1 while none is under way.
    float dragBegan = -1;
    float dragBy = 0;
    float glideUntil = 0;
    engine::Vec2 from;
};

}  // namespace

Step tapBuilding(const std::string& signName) {
    auto walk = std::make_shared<TownWalk>();
    return {"tap-" + signName, [signName, walk](StepContext& context) {
                engine::Node* sign = findNamed(signName);
                if (sign == nullptr) return context.fail("the home town's sign named \"" + signName + "\"");
                if (walk->dragBegan >= 0) {
                    const float progress = std::fmin(1.0f, (context.frames - walk->dragBegan) / DRAG_FRAMES);
                    const engine::Vec2 at = walk->from + engine::Vec2(walk->dragBy * progress, 0);
                    context.finger.moved(TOWN_FINGER, at);
                    if (progress < 1.0f) return StepState::Running;
                    context.finger.ended(TOWN_FINGER, at);
                    walk->dragBegan = -1;
                    walk->glideUntil = context.frames + GLIDE_FRAMES;
                    return StepState::Running;
                }
                if (context.frames < walk->glideUntil) return StepState::Running;
                const engine::Size window = engine::Director::getInstance()->getWinSize();
                const float off = offCentre(sign);
                if (std::fabs(off) <= window.width / 4) {
                    context.finger.tap(worldCentre(sign), TOWN_FINGER);
                    return StepState::Done;
                }
                if (walk->drags >= MAX_DRAGS) return context.fail("the sign \"" + signName + "\" dragged into view");
                // Dragging the town left brings what lies right of the middle towards it.
                ++walk->drags;
                walk->dragBy = std::fmax(-MAX_DRAG, std::fmin(MAX_DRAG, -off));
                walk->from = engine::Vec2(window.width / 2 - walk->dragBy / 2, window.height / 2);
                walk->dragBegan = context.frames;
                context.finger.began(TOWN_FINGER, walk->from);
                return StepState::Running;
            }};
}

Step followTutorialIntoBuilding(const std::string& what) {
    auto seen = std::make_shared<bool>(false);
    return {"tap-through-the-tutorial-into-" + what, [what, seen](StepContext& context) {
                if (SceneManager::getInstance()->getCurrentSceneType() != SceneManager::HOME) return StepState::Done;
                if (context.frames >= FOLLOW_FRAMES) return context.fail("the tutorial to lead into " + what);
                // Once the tap has gone through, the building's own wait (a connection popup) runs.
                if (playTutorial(context.finger)) {
                    *seen = true;
                } else if (!*seen && context.frames >= APPEAR_FRAMES) {
                    return context.fail("a tutorial pointing at " + what);
                }
                return StepState::Running;
            }};
}

}  // namespace host::playthrough
