/*
 * Measures the portable float functions against the double versions of the C++ library. Errors are
 * counted in steps between neighbouring floats, so one bound suits both tiny and large results.
 * Sweeps keep the worst error along with its arguments and assert once at the end, which lets a
 * failure name the worst point. Large angles are held to an absolute error instead, and special
 * values are checked one by one.
 */
#include "engine/base/PortableMath.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>

namespace {

namespace pm = engine::portable;

// Distance in representable floats (0 and -0 are one point).
int64_t ulpDistance(float a, float b) {
    // Maps floats to integers in numeric order. Positive floats already sort by their bits, but
    // negative ones sort backwards, so their magnitude bits are negated: -0 becomes 0 and the
    // negative float nearest zero becomes -1.
    auto ordered = [](float f) {
        const int32_t bits = std::bit_cast<int32_t>(f);
        return bits < 0 ? -static_cast<int64_t>(bits & 0x7fffffff) : static_cast<int64_t>(bits);
    };
    // The difference needs 64 bits, since two large floats of opposite sign lie further apart than
    // an int32_t can count.
    const int64_t d = ordered(a) - ordered(b);
    return d < 0 ? -d : d;
}

// The largest distance over evenly spaced arguments in [low, high], against the double
// function rounded to float (a correctly rounded result in all but rare cases).
struct Worst {
    int64_t ulps = 0;
    float at = 0;
};

Worst worstOf(float (*f)(float), double (*reference)(double), double low, double high) {
    constexpr int kSamples = 200001;
    Worst worst;
    for (int i = 0; i < kSamples; ++i) {
        // Both ends are sampled, at i = 0 and i = kSamples - 1. The reference is given this
        // rounded x, not the double it came from, so that rounding the argument is not blamed on
        // f.
        const float x = static_cast<float>(low + (high - low) * i / (kSamples - 1));
        const int64_t d = ulpDistance(f(x), static_cast<float>(reference(static_cast<double>(x))));
        if (d > worst.ulps) worst = {d, x};
    }
    return worst;
}

// Since C++20 the address of a standard library function may not generally be taken, so these
// wrappers supply the reference pointers.
double sinD(double x) { return std::sin(x); }
double cosD(double x) { return std::cos(x); }
double tanD(double x) { return std::tan(x); }
double atanD(double x) { return std::atan(x); }

TEST(PortableMathTest, OneArgumentFunctionsStayWithinTheirBound) {
    constexpr double kPi = std::numbers::pi;
    // The sin, cos and tan ranges widen from an eighth of a turn either side of zero, to a full
    // turn, to over sixty turns. The bound for tan loosens from 3 to 4 on the widest one.
    const struct {
        const char* name;
        float (*f)(float);
        double (*reference)(double);
        double low, high;
        int64_t maxUlps;
    } cases[] = {
        {"sin", pm::sin, sinD, -kPi / 4, kPi / 4, 2}, {"sin", pm::sin, sinD, -2 * kPi, 2 * kPi, 2},
        {"sin", pm::sin, sinD, -400, 400, 2},         {"cos", pm::cos, cosD, -kPi / 4, kPi / 4, 2},
        {"cos", pm::cos, cosD, -2 * kPi, 2 * kPi, 2}, {"cos", pm::cos, cosD, -400, 400, 2},
        {"tan", pm::tan, tanD, -kPi / 4, kPi / 4, 3}, {"tan", pm::tan, tanD, -2 * kPi, 2 * kPi, 3},
        {"tan", pm::tan, tanD, -400, 400, 4},         {"atan", pm::atan, atanD, -1, 1, 2},
        {"atan", pm::atan, atanD, -20, 20, 2},        {"atan", pm::atan, atanD, -1e7, 1e7, 2},
        {"atan", pm::atan, atanD, 1e-30, 1e-3, 2},
    };
    for (const auto& c : cases) {
        const Worst worst = worstOf(c.f, c.reference, c.low, c.high);
        EXPECT_LE(worst.ulps, c.maxUlps) << c.name << " on [" << c.low << ", " << c.high << "] at " << worst.at;
    }
}

// Far out the reduction loses digits near the zeros, but the absolute error stays small.
TEST(PortableMathTest, LargeAnglesKeepASmallAbsoluteError) {
    for (int i = 0; i <= 200000; ++i) {
        // Computed from the index, not by repeated adding, so rounding does not build up on the
        // way from -6000 to 6000.
        const float x = -6000.0f + 0.06f * static_cast<float>(i);
        ASSERT_NEAR(pm::sin(x), std::sin(static_cast<double>(x)), 2e-7) << x;
        ASSERT_NEAR(pm::cos(x), std::cos(static_cast<double>(x)), 2e-7) << x;
    }
}

// Directions all round the circle at several lengths, and the whole-number offsets of nearby
// points that aiming produces.
TEST(PortableMathTest, Atan2AndHypotStayWithinTheirBound) {
    struct {
        int64_t ulps = 0;
        float x = 0, y = 0;
    } angle, length;
    auto check = [&](float x, float y, bool lengthToo) {
        const int64_t a = ulpDistance(pm::atan2(y, x), static_cast<float>(std::atan2(double{y}, double{x})));
        if (a > angle.ulps) angle = {a, x, y};
        if (!lengthToo) return;
        const int64_t l = ulpDistance(pm::hypot(x, y), static_cast<float>(std::hypot(double{x}, double{y})));
        if (l > length.ulps) length = {l, x, y};
    };
    for (const float radius : {1e-20f, 1e-3f, 1.0f, 700.0f, 1e6f, 1e15f}) {
        for (int i = 0; i < 20000; ++i) {
            const double a = 2 * std::numbers::pi * i / 20000;
            // Angles are checked at every radius, lengths only from 1e-3 to 1e6. At 1e-20 a
            // squared coordinate is near 1e-40, below the smallest normal float of about 1.2e-38,
            // where precision is lost.
            check(static_cast<float>(radius * std::cos(a)), static_cast<float>(radius * std::sin(a)),
                  radius >= 1e-3f && radius <= 1e6f);
        }
    }
    for (int x = -120; x <= 120; ++x) {
        // These products are exact in float, and the grid includes the origin, where both angle
        // and length are 0.
        for (int y = -120; y <= 120; ++y) check(static_cast<float>(x) * 1.5f, static_cast<float>(y) * 2.25f, true);
    }
    EXPECT_LE(angle.ulps, 3) << "atan2(" << angle.y << ", " << angle.x << ")";
    EXPECT_LE(length.ulps, 1) << "hypot(" << length.x << ", " << length.y << ")";
}

TEST(PortableMathTest, SpecialValuesFollowTheCLibrary) {
    constexpr float inf = std::numeric_limits<float>::infinity();
    constexpr float nan = std::numeric_limits<float>::quiet_NaN();
    const struct {
        float y, x;
    } atan2Cases[] = {
        {0.0f, 0.0f}, {-0.0f, 0.0f}, {0.0f, -0.0f},  {-0.0f, -0.0f}, {0.0f, -3.0f},  {-0.0f, -3.0f},
        {0.0f, 3.0f}, {5.0f, 0.0f},  {-5.0f, -0.0f}, {inf, inf},     {inf, -inf},    {-inf, -inf},
        {inf, 2.0f},  {2.0f, inf},   {2.0f, -inf},   {-2.0f, -inf},  {-1.0f, -1.0f}, {1.0f, -1e-30f},
    };
    // The signs of zeros choose the result: atan2(0, -0) is pi and atan2(-0, -0) is -pi. Here the
    // match must be exact, with no allowance in steps.
    for (const auto& c : atan2Cases) {
        const float got = pm::atan2(c.y, c.x);
        const float want = std::atan2(c.y, c.x);
        EXPECT_EQ(got, want) << "atan2(" << c.y << ", " << c.x << ")";
        EXPECT_EQ(std::signbit(got), std::signbit(want)) << "atan2(" << c.y << ", " << c.x << ")";
    }
    // cos is left out because it is even: it gives 1 for both zeros, as checked below.
    for (float (*f)(float) : {pm::sin, pm::tan, pm::atan}) {
        EXPECT_TRUE(std::signbit(f(-0.0f)));
        EXPECT_EQ(f(0.0f), 0.0f);
        EXPECT_TRUE(std::isnan(f(nan)));
    }
    EXPECT_EQ(pm::cos(0.0f), 1.0f);
    EXPECT_EQ(pm::cos(-0.0f), 1.0f);
    for (float (*f)(float) : {pm::sin, pm::cos, pm::tan}) {
        EXPECT_TRUE(std::isnan(f(inf)));
        EXPECT_TRUE(std::isnan(f(-inf)));
        EXPECT_TRUE(std::isnan(f(nan)));
        // Only finiteness is asked for here, not accuracy. 3e38 is close to the largest float, and
        // its count of quarter turns is far too big for an integer type.
        EXPECT_TRUE(std::isfinite(f(3e38f)));  // no overflow in the reduction
    }
    EXPECT_EQ(pm::atan(inf), std::atan(inf));
    EXPECT_EQ(pm::atan(-inf), std::atan(-inf));
    EXPECT_TRUE(std::isnan(pm::atan2(nan, 1.0f)));
    EXPECT_TRUE(std::isnan(pm::atan2(1.0f, nan)));
    EXPECT_EQ(pm::hypot(3.0f, -4.0f), 5.0f);
}

}  // namespace
