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
// A returning player's start, the daily sign-in and the season's reward mail.
Segment returnSegment();
Segment signInSegment();
Segment seasonMailSegment();

// A new player's segments in play order.
std::vector<Segment> playOrder();
// A returning player's segments (past the stage gates), in play order.
std::vector<Segment> returningPlayOrder();

}  // namespace host::playthrough
