#include "GameSteps.h"
#include "Segments.h"
#include "scenes/SceneManager.h"

namespace host::playthrough {

// The combat centre: both modes looked at, then survival's ranking. A new player's modes are
// still locked (they open at stages 12 and 18), so Fight cannot start one yet.
Segment combatSegment() {
    return {"combat",
            {
                forScreen("open-combat-centre", "the home screen's combat-centre building",
                          [] {
                              SceneManager::getInstance()->goScene(SceneManager::COMBAT_CENTER, true);
                              return std::string();
                          }),
                waitScene(SceneManager::COMBAT_CENTER),
                settle(),
                tapNode("mode_boss_rush"),
                settle(),
                tapNode("mode_survival"),
                settle(),
                picture("combat"),
                tapNode("rank"),
                waitScene(SceneManager::RANK, APPEAR_FRAMES, Covers{1}),
            }};
}

}  // namespace host::playthrough
