#include "GameSteps.h"
#include "NodeFinder.h"
#include "Segments.h"
#include "engine/core/TouchTracker.h"
#include "scenes/SceneManager.h"
#include "screens/campaign/RankRewardPopup.h"

namespace host::playthrough {

namespace {
// The season badge shows once the season is known (from the server); offline it stays hidden
// and the page is shown without the tiers.
Step openTiersWhenSeasonKnown() {
    return {"tap-reward_preview-when-shown", [](StepContext& context) {
                engine::Node* badge = findNamed("reward_preview");
                if (badge != nullptr && whyNotTappable(badge).empty()) {
                    context.finger.tap(worldCentre(badge), 1);
                    return StepState::Done;
                }
                return context.frames > SETTLE_FRAMES ? StepState::Done : StepState::Running;
            }};
}

Step closeTiersWhenOpen() {
    return {"tap-close-when-open", [](StepContext& context) {
                if (dynamic_cast<RankRewardPopup*>(PopupMgr::getInstance()->getTopPopup()) == nullptr)
                    return StepState::Done;
                engine::Node* close = findNamed("close");
                if (close == nullptr || !whyNotTappable(close).empty()) return StepState::Running;
                context.finger.tap(worldCentre(close), 1);
                return StepState::Done;
            }};
}
}  // namespace

// The rankings, opened from the combat centre on survival: boss rush, then the main rankings
// with the season's reward tiers of combat power.
Segment rankingSegment() {
    return {"ranking",
            {
                settle(),
                tapNode("tab_boss_rush"),
                settle(),
                tapNode("tab_main"),
                tapNode("tab_power"),
                settle(),
                openTiersWhenSeasonKnown(),
                settle(),
                picture("ranking"),
                closeTiersWhenOpen(),
                waitNoPopup(),
                backKey(),
                waitScene(SceneManager::COMBAT_CENTER),
                backKey(),
                waitScene(SceneManager::HOME),
            }};
}

}  // namespace host::playthrough
