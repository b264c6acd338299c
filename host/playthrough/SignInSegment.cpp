#include "GameSteps.h"
#include "NodeFinder.h"
#include "Segments.h"
#include "engine/core/TouchTracker.h"
#include "managers/DailySignMgr.h"
#include "screens/home/DailySignPopup.h"

namespace host::playthrough {

namespace {
constexpr int FINGER = 5;

// Today's cell of the sign-in, when the corrected clock offers one (offline nothing is signed).
Step claimSignIn() {
    return {"tap-claim-sign-in", [](StepContext& context) {
                engine::Node* today = findNamed("claim");
                if (today != nullptr && whyNotTappable(today).empty()) {
                    context.finger.tap(worldCentre(today), FINGER);
                    return StepState::Done;
                }
                if (!DailySignMgr::getInstance()->isAvailable()) return StepState::Done;
                if (context.frames < static_cast<float>(APPEAR_FRAMES)) return StepState::Running;
                return context.fail("today's sign-in cell named \"claim\"");
            }};
}
}  // namespace

// The daily sign-in by the home bottom bar's button (stage 3 on), today's cell claimed. Back home
// without a tutorial the game offers the sign-in (and the events' offers) by itself; the player
// puts them aside first.
Segment signInSegment() {
    return {"sign_in",
            {
                settle(),
                closePopups("home-offers"),
                settle(),
                tapNode("sign_in"),
                waitPopup<DailySignPopup>("the daily sign-in"),
                settle(),
                claimSignIn(),
                settle(),
                picture("sign_in"),
                closePopups("sign-in"),
            }};
}

}  // namespace host::playthrough
