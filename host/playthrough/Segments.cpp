#include "Segments.h"

namespace host::playthrough {

// The play-through in play order. To add a segment: write `Segment xSegment()` in its own file
// XSegment.cpp beside this one (steps from Steps.h and GameSteps.h, each control found by its
// node name), declare it in Segments.h and list it below where a player reaches that area.
std::vector<Segment> playOrder() {
    // One segment a line, so that each area adds its own.
    // clang-format off
    return {
        startSegment(),
        homeSegment(),
        campaignSegment(),
        battleSegment(),
        commandCentreTutorialSegment(),
        shopSegment(),
        eventsSegment(),
        homeTourSegment(),
        researchSegment(),
        upgradeSegment(),
        achievementSegment(),
    };
    // clang-format on
}

// A returning player's document opens the gated areas: the home town's tutorials lead into the
// championship and the mines, then the sign-in, the combat centre, the rankings and, once the
// championship's season has ended, its reward mail.
std::vector<Segment> returningPlayOrder() {
    // clang-format off
    return {
        returnSegment(),
        championshipSegment(),
        mineSegment(),
        signInSegment(),
        combatSegment(),
        rankingSegment(),
        seasonMailSegment(),
    };
    // clang-format on
}

}  // namespace host::playthrough
