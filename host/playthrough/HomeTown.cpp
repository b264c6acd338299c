#include "HomeTown.h"

#include <algorithm>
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
// A drag moves over these frames and rests before its release, so that the town does not fling.
constexpr int DRAG_FRAMES = 20;
constexpr int REST_FRAMES = 10;
// The town's signs fold away near the window's edges; a sign is tapped once it is unfolded with
// its centre inside this share of the window around the middle.
constexpr float TAP_BAND = 0.8f;
constexpr int DRAGS = 8;
constexpr int UNFOLD_FRAMES = 30;

struct TownDrag {
    engine::Vec2 from;
    engine::Vec2 to;
    float began = -1;  // frame of the drag under way, -1 for none
    int drags = 0;
    int folded = 0;  // frames the sign has been inside the band but folded
};
constexpr int FOLLOW_FRAMES = 60 * 30;
}  // namespace

Step tapBuilding(const std::string& sign) {
    auto drag = std::make_shared<TownDrag>();
    return {"tap-" + sign, [sign, drag](StepContext& context) {
                if (drag->began >= 0) {
                    const float progress = (context.frames - drag->began) / DRAG_FRAMES;
                    const engine::Vec2 at = drag->from + (drag->to - drag->from) * std::min(1.0f, progress);
                    context.finger.moved(TOWN_FINGER, at);
                    if (context.frames - drag->began >= DRAG_FRAMES + REST_FRAMES) {
                        context.finger.ended(TOWN_FINGER, at);
                        drag->began = -1;
                    }
                    return StepState::Running;
                }
                engine::Node* plate = findNamed(sign);
                engine::Node* town = findNamed("town");
                if (plate == nullptr || town == nullptr) {
                    if (context.frames < static_cast<float>(APPEAR_FRAMES)) return StepState::Running;
                    return context.fail("the home town with the sign \"" + sign + "\"");
                }
                const float width = engine::Director::getInstance()->getWinSize().width;
                const engine::Vec2 centre = worldCentre(plate);
                const float offCentre = centre.x - width / 2;
                if (std::abs(offCentre) <= width * TAP_BAND / 2) {
                    if (plate->getScaleY() < 1.0f && ++drag->folded < UNFOLD_FRAMES) return StepState::Running;
                    if (plate->getScaleY() >= 1.0f) {
                        if (!whyNotTappable(plate).empty()) return context.fail("a shown sign \"" + sign + "\"");
                        context.finger.tap(centre, TOWN_FINGER);
                        return StepState::Done;
                    }
                }
                drag->folded = 0;
                if (tutorialOnScreen()) return context.fail("the town free of a tutorial dialog, to drag it");
                if (drag->drags == DRAGS) return context.fail("the town dragged to the sign \"" + sign + "\"");
                // Drags by at most two fifths of the window towards the sign.
                const float by = std::clamp(-offCentre, -width * 0.4f, width * 0.4f);
                drag->from = worldCentre(town);
                drag->to = drag->from + engine::Vec2(by, 0);
                drag->began = context.frames;
                ++drag->drags;
                context.finger.began(TOWN_FINGER, drag->from);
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
