/*
 * Turns float channels into bytes, each on its own.
 */
#include "engine/base/Color.h"

#include <cmath>

namespace engine {

uint8_t colorByteFromFloat(float value) {
    if (!(value > 0.0f)) return 0;  // also NaN
    if (value >= 1.0f) return 255;
    // 0.5 gives 127.5, which lround takes away from zero to 128.
    return static_cast<uint8_t>(std::lround(value * 255.0f));
}

Color4B::Color4B(const Color4F& c)
    : r(colorByteFromFloat(c.r)), g(colorByteFromFloat(c.g)), b(colorByteFromFloat(c.b)), a(colorByteFromFloat(c.a)) {}

}  // namespace engine
