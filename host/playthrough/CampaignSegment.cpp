#include <memory>

#include "GameSteps.h"
#include "NodeFinder.h"
#include "Segments.h"
#include "TutorialSteps.h"
#include "engine/core/TouchTracker.h"
#include "scenes/SceneManager.h"

namespace host::playthrough {

namespace {
// The command centre takes no touch in its first second.
constexpr int BLOCKED_FRAMES = 70;
// The map zooms onto a selected mission in half a second.
constexpr int ZOOM_FRAMES = 45;
constexpr int TUTORIAL_FRAMES = 60 * 40;

bool fightLeftTheMap() {
    const int scene = SceneManager::getInstance()->getCurrentSceneType();
    return scene == SceneManager::EQUIP || scene == SceneManager::LOADING;
}

// A player who has cleared a stage before passes the loadout: its picture, its tutorial, Fight.
// Before the first clear the map's Fight leads straight to battle loading.
Step loadoutWhenShown() {
    auto frames = std::make_shared<int>(0);
    auto pictured = std::make_shared<bool>(false);
    Step step{"loadout-when-shown", [frames, pictured](StepContext& context) {
                  SceneManager* scenes = SceneManager::getInstance();
                  if (scenes->getCurrentSceneType() != SceneManager::EQUIP) return StepState::Done;
                  if (++*frames < SETTLE_FRAMES) return StepState::Running;
                  if (!*pictured) {
                      *pictured = true;
                      if (!context.camera("loadout.png")) return context.fail("the picture loadout.png to be written");
                  }
                  if (playTutorial(context.finger)) return StepState::Running;
                  if (engine::Node* fight = findNamed("fight"); fight != nullptr && whyNotTappable(fight).empty()) {
                      context.finger.tap(worldCentre(fight), 0);
                      return StepState::Done;
                  }
                  return context.fail("the loadout's fight button");
              }};
    // Not listed among the segment's pictures: a new player's first road does not pass the loadout.
    return step;
}
}  // namespace

Segment campaignSegment() {
    return {"campaign",
            {
                waitScene(SceneManager::MAIN),
                settle(BLOCKED_FRAMES),
                picture("campaign"),
                tutorialUpTo("main_mission", TUTORIAL_FRAMES),
                tapNode("main_mission"),
                settle(ZOOM_FRAMES),
                picture("stage_drop"),
                tutorialUpTo("fight", TUTORIAL_FRAMES),
                tapNode("fight"),
                waitUntil("the fight to leave the map", fightLeftTheMap, APPEAR_FRAMES),
                loadoutWhenShown(),
            }};
}

}  // namespace host::playthrough
