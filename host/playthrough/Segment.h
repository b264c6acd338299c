#pragma once
// A segment of the play-through: one area of the game, its steps in order.

#include <string>
#include <vector>

#include "Step.h"

namespace host::playthrough {

struct Segment {
    std::string name;
    std::vector<Step> steps;

    // The pictures its steps write, in order.
    std::vector<std::string> pictures() const {
        std::vector<std::string> names;
        for (const Step& step : steps)
            if (!step.picture.empty()) names.push_back(step.picture);
        return names;
    }
};

}  // namespace host::playthrough
