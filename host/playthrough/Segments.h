#pragma once
// The play-through's segments, one per area of the game, each built in its own file.

#include <vector>

#include "Segment.h"

namespace host::playthrough {

Segment startSegment();
Segment homeSegment();
// Back home after the first battle: settings, language, head icons, VIP and honour.
Segment homeTourSegment();
Segment campaignSegment();
Segment battleSegment();
// The tutorials of the command centre after the first clear, with the battles they lead to.
Segment commandCentreTutorialSegment();
Segment eventsSegment();
Segment shopSegment();
Segment researchSegment();
Segment upgradeSegment();
Segment mineSegment();
Segment achievementSegment();
Segment combatSegment();
Segment rankingSegment();
Segment championshipSegment();

// The segments in play order.
std::vector<Segment> playOrder();

}  // namespace host::playthrough
