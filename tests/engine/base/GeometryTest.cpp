/*
 * Pins down the edge cases of the rectangle, transform, colour and vector types: closed edges, the
 * order in which transforms combine, clamping and rounding of colours, and zero-length vectors.
 * Results that involve rotation are compared with a tolerance, since the angle is itself a rounded
 * float.
 */
#include <gtest/gtest.h>

#include "engine/base/AffineTransform.h"
#include "engine/base/Color.h"
#include "engine/base/Rect.h"
#include "engine/base/Vec2.h"

namespace {

using engine::AffineTransform;
using engine::Rect;
using engine::Vec2;

TEST(RectTest, ContainsIncludesTheEdges) {
    // The far corner is (10 + 100, 20 + 50) = (110, 70), and it still counts as inside.
    const Rect r(10, 20, 100, 50);
    struct Case {
        Vec2 p;
        bool inside;
    };
    const Case cases[] = {
        {{10, 20}, true},     {{110, 70}, true},     {{60, 45}, true},   {{110, 20}, true},
        {{9.99f, 45}, false}, {{60, 70.01f}, false}, {{111, 71}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.p.x << "," << c.p.y);
        EXPECT_EQ(r.containsPoint(c.p), c.inside);
    }
    EXPECT_TRUE(r.intersectsRect(Rect(110, 70, 5, 5)));  // touching corners
    EXPECT_FALSE(r.intersectsRect(Rect(111, 0, 5, 5)));
    // The union runs from -10 to 110 across and from 0 to 70 down the y axis, hence 120 by 70.
    EXPECT_EQ(r.unionWithRect(Rect(-10, 0, 5, 5)), Rect(-10, 0, 120, 70));
    EXPECT_EQ(r.getCenter(), Vec2(60, 45));
}

TEST(AffineTransformTest, ComposesAppliesAndInverts) {
    // Scale first, then rotate a quarter turn counter-clockwise, then move.
    const AffineTransform t = AffineTransform::translation(5, 7) * AffineTransform::rotation(3.14159265f / 2) *
                              AffineTransform::scaling(2, 3);
    // The rightmost factor acts first: (1, 1) scales to (2, 3), turns to (-3, 2) and moves to (2,
    // 9).
    const Vec2 p = t.apply(Vec2(1, 1));
    EXPECT_NEAR(p.x, 5 - 3, 1e-5f);
    EXPECT_NEAR(p.y, 7 + 2, 1e-5f);
    const Vec2 back = t.inverted().apply(p);
    EXPECT_NEAR(back.x, 1, 1e-5f);
    EXPECT_NEAR(back.y, 1, 1e-5f);
    EXPECT_FALSE(AffineTransform::scaling(0, 1).isInvertible());
    // A singular transform inverts to the identity, so only isInvertible() tells the two
    // situations apart.
    EXPECT_EQ(AffineTransform::scaling(0, 1).inverted(), AffineTransform::identity());
    // The result is the box around the turned square, whose corners reach from -1.414 to 1.414 in
    // x.
    const Rect box = AffineTransform::rotation(3.14159265f / 4).apply(Rect(0, 0, 2, 2));
    EXPECT_NEAR(box.size.width, 2.828427f, 1e-5f);
    EXPECT_NEAR(box.origin.x, -1.414214f, 1e-5f);
}

TEST(ColorTest, ConversionsBetweenBytesIntegersAndFloats) {
    EXPECT_EQ(engine::Color3B::fromRGB(0xFFEC80), engine::Color3B(255, 236, 128));
    // Bits above the low 24 are ignored.
    EXPECT_EQ(engine::Color3B::fromRGB(0x12FFEC80), engine::Color3B(255, 236, 128));
    EXPECT_EQ(engine::Color3B(1, 2, 3).toRGB(), 0x010203u);
    const engine::Color4F f(engine::Color4B(255, 0, 51, 128));
    EXPECT_FLOAT_EQ(f.r, 1.0f);
    EXPECT_FLOAT_EQ(f.b, 0.2f);
    EXPECT_EQ(engine::Color4B(f), engine::Color4B(255, 0, 51, 128));
    // Out-of-range channels clamp, 0.5 * 255 = 127.5 rounds up to 128, and NaN becomes 0.
    EXPECT_EQ(engine::Color4B(engine::Color4F(-1, 2, 0.5f, std::nanf(""))), engine::Color4B(0, 255, 128, 0));
}

TEST(Vec2Test, LengthsAndNormalising) {
    EXPECT_FLOAT_EQ(Vec2(3, 4).length(), 5);
    EXPECT_FLOAT_EQ(Vec2(1, 1).distance(Vec2(4, 5)), 5);
    EXPECT_EQ(Vec2().normalized(), Vec2());
    EXPECT_TRUE(Vec2(0, 10).normalized().nearlyEquals(Vec2(0, 1), 1e-6f));
    EXPECT_FLOAT_EQ(Vec2(1, 2).cross(Vec2(3, 4)), -2);
}

}  // namespace
