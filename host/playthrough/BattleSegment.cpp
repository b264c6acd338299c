#include "BattleFight.h"
#include "GameSteps.h"
#include "NodeFinder.h"
#include "Segments.h"
#include "battle/view/BattleResultPage.h"
#include "scenes/BattleCache.h"
#include "scenes/CacheManager.h"
#include "scenes/SceneManager.h"

namespace host::playthrough {

namespace {
// The loading chain's own waits, its requests included.
constexpr int LOADING_FRAMES = 60 * 60;
constexpr int BATTLE_PICTURE_FRAME = 60 * 8;
// The result page counts its figures up after its entrance; it may take this long.
constexpr int RESULT_FRAMES = 60 * 20;

bool loadingHalfWay() {
    BattleCache* cache = CacheManager::getInstance()->getBattleCache();
    return SceneManager::getInstance()->getCurrentSceneType() == SceneManager::LOADING && cache != nullptr &&
           cache->getPercent() >= 50.0f;
}

// The page has counted its figures and waits for the tap.
bool resultSettled() {
    auto* page = dynamic_cast<BattleResultPage*>(findNamed("result_page"));
    return page != nullptr && page->isCountingDone() && page->isArmed();
}
}  // namespace

Segment battleSegment() {
    return {"battle",
            {
                waitUntil("the loading bar half way", loadingHalfWay, LOADING_FRAMES, Covers{1}),
                picture("loading"),
                waitScene(SceneManager::BATTLE, LOADING_FRAMES, Covers{1}),
                fightBattle("battle", BATTLE_PICTURE_FRAME),
                waitUntil("the result page to show its figures", resultSettled, RESULT_FRAMES),
                settle(),
                picture("result"),
                tapNode("result_page"),
                waitScene(SceneManager::MAIN),
                // After the first clear the command centre's tutorial leads through the loadout,
                // a second battle and the research area; the other areas are played first.
                settle(70),
                picture("command_centre_tutorial"),
                forScreen("leave-the-command-centre-tutorial", "the tutorial chain after the first clear",
                          [] {
                              SceneManager::getInstance()->releaseTutorial();
                              return std::string();
                          }),
                backKey(),
                waitScene(SceneManager::HOME),
                settle(),
                picture("home_after_battle"),
            }};
}

}  // namespace host::playthrough
