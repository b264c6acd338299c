#include "GameSteps.h"
#include "Segments.h"
#include "engine/core/Director.h"
#include "scenes/CoverScene.h"
#include "scenes/SceneManager.h"

namespace host::playthrough {

namespace {
// The loading chain's requests, one after the other (a stalled server holds each for its time-out).
constexpr int COVER_FRAMES = 60 * 60;
constexpr Covers LOADING_CHAIN{4};
}  // namespace

// A returning player's start: the cover, then the home town with the progress of the document.
Segment returnSegment() {
    return {"return",
            {
                waitUntil(
                    "the cover scene to offer to start",
                    [] {
                        auto* cover = dynamic_cast<CoverScene*>(SceneManager::getInstance()->getRunningScene());
                        return cover != nullptr && cover->isReady();
                    },
                    COVER_FRAMES, LOADING_CHAIN),
                tapAt("the cover",
                      []() -> std::optional<engine::Vec2> {
                          const engine::Size window = engine::Director::getInstance()->getWinSize();
                          return engine::Vec2(window.width / 2, window.height / 2);
                      }),
                waitScene(SceneManager::HOME, SETTLE_FRAMES),
                settle(),
                picture("home_returning"),
            }};
}

}  // namespace host::playthrough
