#include <string>

#include "GameSteps.h"
#include "HomeTown.h"
#include "NodeFinder.h"
#include "Segments.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventKeyboard.h"
#include "engine/core/TouchTracker.h"
#include "managers/AchievementMgr.h"
#include "scenes/SceneManager.h"
#include "ui/RewardPopup.h"

namespace host::playthrough {

namespace {
// Claims the first achievement whose target is reached, as a player taps its claim button; with
// none reached yet (a new player's first battles rarely reach one) the page is shown as it is.
Step claimOneWhenReached() {
    return {"tap-claim-when-reached", [](StepContext& context) {
                for (int kind : AchievementMgr::getInstance()->getItems()) {
                    engine::Node* claim = findNamed("claim_" + std::to_string(kind));
                    if (claim != nullptr && whyNotTappable(claim).empty()) {
                        context.finger.tap(worldCentre(claim), 1);
                        return StepState::Done;
                    }
                }
                return context.frames > SETTLE_FRAMES ? StepState::Done : StepState::Running;
            }};
}

// The back key closes the reward popup when a claim opened one.
Step backKeyWhenPopup() {
    return {"back-key-when-popup", [](StepContext&) {
                if (PopupMgr::getInstance()->getTopPopup() != nullptr) {
                    engine::EventKeyboard released(engine::KeyCode::Back, false);
                    engine::EventDispatcher::getInstance().dispatch(released);
                }
                return StepState::Done;
            }};
}
}  // namespace

// The achievements after the battles, one of them claimed when its target is reached.
Segment achievementSegment() {
    return {"achievements",
            {
                tapBuilding("building_achievement"),
                waitScene(SceneManager::ACHIEVEMENT),
                settle(),
                claimOneWhenReached(),
                settle(),
                picture("achievements"),
                backKeyWhenPopup(),
                waitNoPopup(),
                backKey(),
                waitScene(SceneManager::HOME),
            }};
}

}  // namespace host::playthrough
