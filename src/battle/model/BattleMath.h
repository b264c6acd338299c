#pragma once
// Float to int toward zero as the battle rules truncate, held within the int range: a value
// outside it (huge rates from the configuration) has no int, and NaN counts as 0.

#include <cmath>
#include <limits>

inline int truncToInt(float value) {
    if (std::isnan(value)) return 0;
    // 2147483520 is the largest float below 2^31.
    if (value >= 2147483520.0f) return std::numeric_limits<int>::max();
    if (value <= -2147483648.0f) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}
