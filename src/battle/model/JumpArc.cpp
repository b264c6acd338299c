/*
 * Adds to the straight line a lift that is 0 at both ends and reaches the full height at p = 0.5.
 */
#include "battle/model/JumpArc.h"

#include <cmath>

float JumpArc::xAt(float p) const { return startX + dx * p; }

float JumpArc::yAt(float p) const {
    const float f = p - std::floor(p);
    return startY + dy * p + 4 * height * f * (1 - f);
}
