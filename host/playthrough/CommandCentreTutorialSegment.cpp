#include <vector>

#include "BattleFight.h"
#include "GameSteps.h"
#include "NodeFinder.h"
#include "Segments.h"
#include "TutorialSteps.h"
#include "engine/core/Director.h"
#include "engine/core/TouchTracker.h"
#include "scenes/SceneManager.h"
#include "screens/home/HonorShowView.h"
#include "ui/PopupMgr.h"
#include "ui/TutorialDialog.h"

namespace host::playthrough {

namespace {
// The command centre takes no touch in its first second; its dialog comes in meanwhile.
constexpr int BLOCKED_FRAMES = 70;
constexpr int TAP_FINGER = 4;
// A group's texts and taps, its scene changes and the requests of a battle's loading.
constexpr int TUTORIAL_FRAMES = 60 * 120;
constexpr int HONOUR_FRAMES = 60 * 10;
constexpr int TAP_GAP_FRAMES = 30;

// The honour show that a clear may bring up over the command centre, closed by a tap beside its
// banner once its animations are through; nothing when it does not come.
Step closeHonourShow() {
    return {"close-the-honour-show", [](StepContext& context) {
                auto* show = dynamic_cast<HonorShowView*>(PopupMgr::getInstance()->getTopPopup());
                if (show == nullptr) return context.frames >= SETTLE_FRAMES ? StepState::Done : StepState::Running;
                if (context.frames >= HONOUR_FRAMES) return context.fail("the honour show to close on a tap");
                if (context.tick % TAP_GAP_FRAMES == 0) {
                    const engine::Size window = engine::Director::getInstance()->getWinSize();
                    context.finger.tap(engine::Vec2(window.width / 2, window.height / 8), TAP_FINGER);
                }
                return StepState::Running;
            }};
}

// The accessory tutorial has tapped through the unlock and waits, off screen, for the upgrade
// page of the accessory; a new player has none of its fragments, so the unlock failed and the
// accessory is still locked.
bool stuckAtTheLockedAccessory() {
    SceneManager* scenes = SceneManager::getInstance();
    auto* dialog = dynamic_cast<TutorialDialog*>(scenes->getTutorialNode());
    engine::Node* unlock = findNamed("accessory_unlock");
    return dialog != nullptr && !tutorialOnScreen() && scenes->getCurrentSceneType() == SceneManager::RESEARCH &&
           PopupMgr::getInstance()->getTopPopup() == nullptr && unlock != nullptr && whyNotTappable(unlock).empty();
}

void append(std::vector<Step>& steps, std::vector<Step> more) {
    for (Step& step : more) steps.push_back(std::move(step));
}
}  // namespace

// The command centre's tutorials after the first clear, played as they point: the next mission
// through the loadout, where a second weapon is put in, to a second battle; through the loadout
// into research and its upgrade pages and back to a third battle; into the accessories as far as
// a new player can follow (the first accessory's unlock needs fragments it has not got) and from
// the loadout to a fourth battle; last the emergency task's search.
Segment commandCentreTutorialSegment() {
    std::vector<Step> steps = {
        settle(BLOCKED_FRAMES),
        picture("command_centre_tutorial"),
        throughTutorial("loadout", TUTORIAL_FRAMES, SceneManager::EQUIP, "loadout_tutorial"),
    };
    append(steps, battleToResult(false));
    append(steps, {settle(BLOCKED_FRAMES), closeHonourShow(),
                   throughTutorial("research", TUTORIAL_FRAMES, SceneManager::RESEARCH, "research_tutorial")});
    append(steps, battleToResult(false));
    // The third clear's honour show holds the accessory tutorial back until it closes. The player
    // goes back to the loadout, which lets the stalled tutorial go, and fights from there.
    append(steps, {settle(BLOCKED_FRAMES), closeHonourShow(),
                   throughTutorial("accessory", TUTORIAL_FRAMES, -1, "", stuckAtTheLockedAccessory), settle(),
                   picture("accessory_tutorial"), tapNode("top_bar_back"), waitScene(SceneManager::EQUIP),
                   waitUntil(
                       "the loadout to let the tutorial go",
                       [] { return SceneManager::getInstance()->getTutorialNode() == nullptr; }, APPEAR_FRAMES),
                   settle(), tapNode("fight")});
    append(steps, battleToResult(false));
    append(steps, {settle(BLOCKED_FRAMES), closeHonourShow(), throughTutorial("search", TUTORIAL_FRAMES), settle(),
                   picture("search_tutorial"), backKey(), waitScene(SceneManager::HOME), settle(),
                   picture("home_after_battle")});
    return {"command_centre_tutorial", std::move(steps)};
}

}  // namespace host::playthrough
