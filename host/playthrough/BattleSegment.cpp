/*
 * Builds the list of steps that leads from battle loading through the fight to the result page and
 * on to the main scene. The list is only put together here; the waits and taps happen when the
 * steps are run. Other segments append the same list without pictures, while battleSegment takes
 * it with them.
 */
#include "BattleFight.h"
#include "GameSteps.h"
#include "Segments.h"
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

// The cache is tested for null before its percentage is read, and a percentage counts only while
// the loading scene is current.
bool loadingHalfWay() {
    BattleCache* cache = CacheManager::getInstance()->getBattleCache();
    return SceneManager::getInstance()->getCurrentSceneType() == SceneManager::LOADING && cache != nullptr &&
           cache->getPercent() >= 50.0f;
}
}  // namespace

std::vector<Step> battleToResult(bool pictures) {
    std::vector<Step> steps;
    if (pictures) {
        steps.push_back(waitUntil("the loading bar half way", loadingHalfWay, LOADING_FRAMES, Covers{1}));
        steps.push_back(picture("loading"));
    }
    // A vector, because the elements of a bare initializer list are const and could not be moved
    // out.
    for (Step& step : std::vector<Step>{
             waitScene(SceneManager::BATTLE, LOADING_FRAMES, Covers{1}),
             fightBattle(pictures ? "battle" : "", BATTLE_PICTURE_FRAME),
             waitUntil("the result page to show its figures", battleResultSettled, RESULT_FRAMES),
             settle(),
         })
        steps.push_back(std::move(step));
    if (pictures) steps.push_back(picture("result"));
    steps.push_back(tapNode("result_page"));
    // Ends on the main scene, so steps appended after this list can start from there.
    steps.push_back(waitScene(SceneManager::MAIN));
    return steps;
}

Segment battleSegment() { return {"battle", battleToResult(true)}; }

}  // namespace host::playthrough
