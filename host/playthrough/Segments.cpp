#include "Segments.h"

namespace host::playthrough {

// The play-through in play order. To add a segment: write `Segment xSegment()` in its own file
// XSegment.cpp beside this one (steps from Steps.h and GameSteps.h, each control found by its
// node name), declare it in Segments.h and list it below where
// a player reaches that area. A segment that replaces a forScreen step of another takes it out there.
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
        mineSegment(),
        combatSegment(),
        rankingSegment(),
        championshipSegment(),
    };
    // clang-format on
}

}  // namespace host::playthrough
