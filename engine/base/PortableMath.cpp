#include "engine/base/PortableMath.h"

#include <cmath>

namespace engine::portable {

namespace {

// Hexadecimal literals, so that every compiler reads the same bits.
constexpr float kTwoOverPi = 0x1.45f306p-1f;
// pi/2 in three parts; the first two have 12 significant bits, so that k times them is exact for
// |k| below 4096 and the reduction stays exact up to about 6000.
constexpr float kPiOver2Part1 = 0x1.922p+0f;
constexpr float kPiOver2Part2 = -0x1.2aep-18f;
constexpr float kPiOver2Part3 = -0x1.de973ep-31f;
// Constants as a float and the float nearest to what it misses.
constexpr float kPiHi = 0x1.921fb6p+1f;
constexpr float kPiLo = -0x1.777a5cp-24f;
constexpr float kPiOver2Hi = 0x1.921fb6p+0f;
constexpr float kPiOver2Lo = -0x1.777a5cp-25f;
constexpr float kPiOver4Hi = 0x1.921fb6p-1f;
constexpr float kPiOver4Lo = -0x1.777a5cp-26f;
constexpr float kThreePiOver4 = 0x1.2d97c8p+1f;
constexpr float kTanPiOver8 = 0x1.a8279ap-2f;  // sqrt(2) - 1
// Adding and taking away 1.5 * 2^23 rounds a float below 2^22 to the nearest integer.
constexpr float kRoundingShift = 0x1.8p23f;
// Below this, sin x and tan x round to x and cos x to 1.
constexpr float kTiny = 0x1p-12f;

// x = quadrant * pi/2 + r, |r| at most a little above pi/4.
struct Reduced {
    float r;
    int quadrant;  // 0 to 3
};

Reduced reduce(float x) {
    const float t = x * kTwoOverPi;
    const float k = std::fabs(t) < 0x1p22f ? (t + kRoundingShift) - kRoundingShift : t;
    // Floats from 2^30 up are multiples of 4.
    const int quadrant = std::fabs(k) < 0x1p30f ? static_cast<int>(k) & 3 : 0;
    const float r = ((x - k * kPiOver2Part1) - k * kPiOver2Part2) - k * kPiOver2Part3;
    // Only above 2^22, where floats are too sparse to be angles, can r leave [-1, 1]: kept
    // there so that the results stay finite.
    return {r > 1.0f ? 1.0f : (r < -1.0f ? -1.0f : r), quadrant};
}

// Taylor series of sin and cos about 0, through r^9 and r^10: for |r| <= pi/4 the first term
// left out is below 0.03 ulp of the result.
float sinOfReduced(float r) {
    const float z = r * r;
    const float p = -0x1.555556p-3f + z * (0x1.111112p-7f + z * (-0x1.a01a02p-13f + z * 0x1.71de3ap-19f));
    return r + (r * z) * p;
}

float cosOfReduced(float r) {
    const float z = r * r;
    const float p = 0x1.555556p-5f + z * (-0x1.6c16c2p-10f + z * (0x1.a01a02p-16f + z * -0x1.27e4fcp-22f));
    return (1.0f - 0.5f * z) + (z * z) * p;
}

// Taylor series of atan about 0 through u^19: for |u| <= tan(pi/8) the first term left out is
// below 0.05 ulp of the result.
float atanSeries(float u) {
    const float z = u * u;
    float p = -0x1.af286cp-5f;  // -1/19
    p = 0x1.e1e1e2p-5f + z * p;
    p = -0x1.111112p-4f + z * p;
    p = 0x1.3b13b2p-4f + z * p;
    p = -0x1.745d18p-4f + z * p;
    p = 0x1.c71c72p-4f + z * p;
    p = -0x1.24924ap-3f + z * p;
    p = 0x1.99999ap-3f + z * p;
    p = -0x1.555556p-2f + z * p;  // -1/3
    return u + (u * z) * p;
}

// atan t for t in [0, 1]; above tan(pi/8) through atan t = pi/4 + atan((t - 1) / (t + 1)).
float atanOfUnit(float t) {
    if (t <= kTanPiOver8) return atanSeries(t);
    const float u = (t - 1.0f) / (t + 1.0f);
    return kPiOver4Hi + (atanSeries(u) + kPiOver4Lo);
}

// atan of a / b for 0 <= a, b, not both 0 or both infinite: an angle in [0, pi/2].
float atanOfRatio(float a, float b) {
    if (a <= b) return atanOfUnit(a / b);
    return kPiOver2Hi - (atanOfUnit(b / a) - kPiOver2Lo);
}

}  // namespace

float sin(float x) {
    if (std::fabs(x) < kTiny) return x;
    if (!std::isfinite(x)) return x - x;
    const Reduced reduced = reduce(x);
    switch (reduced.quadrant) {
        case 0:
            return sinOfReduced(reduced.r);
        case 1:
            return cosOfReduced(reduced.r);
        case 2:
            return -sinOfReduced(reduced.r);
        default:
            return -cosOfReduced(reduced.r);
    }
}

float cos(float x) {
    if (std::fabs(x) < kTiny) return 1.0f;
    if (!std::isfinite(x)) return x - x;
    const Reduced reduced = reduce(x);
    switch (reduced.quadrant) {
        case 0:
            return cosOfReduced(reduced.r);
        case 1:
            return -sinOfReduced(reduced.r);
        case 2:
            return -cosOfReduced(reduced.r);
        default:
            return sinOfReduced(reduced.r);
    }
}

float tan(float x) {
    if (std::fabs(x) < kTiny) return x;
    if (!std::isfinite(x)) return x - x;
    const Reduced reduced = reduce(x);
    const float s = sinOfReduced(reduced.r);
    const float c = cosOfReduced(reduced.r);
    return (reduced.quadrant & 1) == 0 ? s / c : -c / s;
}

float atan(float x) {
    if (std::isnan(x)) return x;
    const float r = atanOfRatio(std::fabs(x), 1.0f);
    return std::signbit(x) ? -r : r;
}

float atan2(float y, float x) {
    if (std::isnan(x) || std::isnan(y)) return x + y;
    const float ax = std::fabs(x);
    const float ay = std::fabs(y);
    float r = 0.0f;  // the angle for y >= 0, in [0, pi]
    if (ay == 0.0f) {
        r = std::signbit(x) ? kPiHi : 0.0f;
    } else if (ax == 0.0f) {
        r = kPiOver2Hi;
    } else if (std::isinf(ax) && std::isinf(ay)) {
        r = std::signbit(x) ? kThreePiOver4 : kPiOver4Hi;
    } else {
        const float base = atanOfRatio(ay, ax);
        r = std::signbit(x) ? kPiHi - (base - kPiLo) : base;
    }
    return std::signbit(y) ? -r : r;
}

float hypot(float x, float y) { return std::sqrt(x * x + y * y); }

}  // namespace engine::portable
