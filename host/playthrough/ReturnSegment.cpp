#include "GameSteps.h"
#include "Segments.h"

namespace host::playthrough {

// A returning player's start: the new player's start through the cover and the loading chain,
// without the cover's picture (the new player's run takes it), then the home town with the
// document's progress.
Segment returnSegment() {
    Segment start = startSegment();
    std::vector<Step> steps;
    for (Step& step : start.steps)
        if (step.picture.empty()) steps.push_back(std::move(step));
    steps.push_back(settle());
    steps.push_back(picture("home_returning"));
    return {"return", steps};
}

}  // namespace host::playthrough
