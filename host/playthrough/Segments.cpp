#include "Segments.h"

namespace host::playthrough {

// The play-through in play order. To add a segment: write `Segment xSegment()` in its own file
// XSegment.cpp beside this one (steps from Steps.h and GameSteps.h, each control found by its
// node name), declare it in Segments.h, add the file to host/CMakeLists.txt and list it below where
// a player reaches that area. A segment that replaces a forScreen step of another takes it out there.
std::vector<Segment> playOrder() {
    return {
        startSegment(),
        homeSegment(),
        campaignSegment(),
        battleSegment(),
        researchSegment(),
        // Until the shop and wheel screens buy and watch by taps.
        deviceSegment(),
    };
}

}  // namespace host::playthrough
