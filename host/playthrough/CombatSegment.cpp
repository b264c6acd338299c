#include <vector>

#include "BattleFight.h"
#include "GameSteps.h"
#include "HomeTown.h"
#include "Segments.h"
#include "TutorialSteps.h"
#include "scenes/SceneManager.h"

namespace host::playthrough {

namespace {
constexpr int LOADING_FRAMES = 60 * 60;
constexpr int TUTORIAL_FRAMES = 60 * 30;
constexpr int BATTLE_PICTURE_FRAME = 60 * 8;
// The result page counts its figures up after its entrance; it may take this long.
constexpr int RESULT_FRAMES = 60 * 20;

// A mode chosen in the combat centre, fought from its loadout to its result page and back.
std::vector<Step> fightMode(const std::string& mode) {
    return {
        tapNode("mode_" + mode),
        settle(),
        tapNode("fight"),
        waitScene(SceneManager::EQUIP),
        settle(),
        throughTutorial("loadout", TUTORIAL_FRAMES),
        tapNode("fight"),
        waitScene(SceneManager::BATTLE, LOADING_FRAMES, Covers{1}),
        fightBattle(mode + "_battle", BATTLE_PICTURE_FRAME),
        waitUntil("the result page to show its figures", battleResultSettled, RESULT_FRAMES, Covers{1}),
        settle(),
        picture(mode),
        tapNode("result_page"),
        waitScene(SceneManager::COMBAT_CENTER, LOADING_FRAMES),
        settle(),
    };
}
}  // namespace

// The combat centre by its building (stage 12 on): survival, then boss rush (stage 18 on), each
// fought to its result page; then survival's ranking.
Segment combatSegment() {
    std::vector<Step> steps = {
        settle(),  // a toast of the last claim takes touches for its first half second
        tapBuilding("building_combat_center"),
        waitScene(SceneManager::COMBAT_CENTER, APPEAR_FRAMES, Covers{1}),
        settle(),
        picture("combat"),
    };
    for (const char* mode : {"survival", "boss_rush"}) {
        for (Step& step : fightMode(mode)) steps.push_back(std::move(step));
    }
    steps.push_back(tapNode("mode_survival"));
    steps.push_back(settle());
    steps.push_back(tapNode("rank"));
    steps.push_back(waitScene(SceneManager::RANK, APPEAR_FRAMES, Covers{1}));
    return {"combat", steps};
}

}  // namespace host::playthrough
