#include "GameSteps.h"
#include "Segments.h"
#include "engine/core/Director.h"
#include "scenes/CoverScene.h"
#include "scenes/SceneManager.h"

namespace host::playthrough {

// The cover offers to start once the loading chain is through: the server time, the configuration
// and the player's registration, one request after the other, with the statistics' request queued
// among them (a stalled server holds each for the whole time-out).
constexpr int COVER_FRAMES = 60 * 60;
constexpr Covers LOADING_CHAIN{4};

Segment startSegment() {
    return {"start",
            {
                waitUntil(
                    "the cover scene to offer to start",
                    [] {
                        auto* cover = dynamic_cast<CoverScene*>(SceneManager::getInstance()->getRunningScene());
                        return cover != nullptr && cover->isReady();
                    },
                    COVER_FRAMES, LOADING_CHAIN),
                settle(),
                picture("cover"),
                // The cover starts on a tap anywhere.
                tapAt("the cover",
                      []() -> std::optional<engine::Vec2> {
                          const engine::Size window = engine::Director::getInstance()->getWinSize();
                          return engine::Vec2(window.width / 2, window.height / 2);
                      }),
                waitScene(SceneManager::HOME, SETTLE_FRAMES),
            }};
}

}  // namespace host::playthrough
