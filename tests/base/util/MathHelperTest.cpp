/*
 * Checks the planar geometry and quadratic helpers against tables of hand-computed cases. The sign
 * of the integer doubled area is the common ground: the three side predicates are compared with
 * it, and its truncation explains the tolerance met in the polygon cases. Several expected values
 * differ from exact geometry, for example far-apart collinear segments that count as intersecting,
 * so the tables hold the behaviour callers get rather than the textbook answer.
 */
#include "base/util/MathHelper.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

using engine::Vec2;

TEST(MathHelperTest, OrientationUsesTheTruncatedDoubledArea) {
    struct Case {
        Vec2 a, b, c;
        int area;
    };
    // The area is the cross product of b - a and c - a. For (2,3), (7,3), (4,9) that is 5 * 6 - 0
    // * 2 = 30, and for a height of -0.15 over a base of 10 it is -1.5, cut to -1. The last two
    // rows go beyond what a plain cast can do: converting 1e40 or NaN to int is undefined in C++,
    // so the helper has to clamp the first and map the second to 0.
    const std::vector<Case> cases = {
        {{0, 0}, {1, 0}, {0, 1}, 1},
        {{0, 0}, {1, 0}, {0, -1}, -1},
        {{0, 0}, {1, 0}, {0, 0.5f}, 0},     // below 1: collinear
        {{0, 0}, {10, 0}, {5, -0.05f}, 0},  // -0.5 truncates to 0, not -1
        {{0, 0}, {10, 0}, {5, -0.15f}, -1},
        {{2, 3}, {7, 3}, {4, 9}, 30},
        {{0, 0}, {1e20f, 0}, {0, 1e20f}, std::numeric_limits<int>::max()},  // saturates
        {{0, 0}, {std::nanf(""), 0}, {0, 1}, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Area2(c.a, c.b, c.c), c.area);
        // An int is positive, negative or zero, so exactly one of the three predicates holds in
        // each row, the NaN row included.
        EXPECT_EQ(IsOnLeft(c.a, c.b, c.c), c.area > 0);
        EXPECT_EQ(IsOnRight(c.a, c.b, c.c), c.area < 0);
        EXPECT_EQ(IsCollinear(c.a, c.b, c.c), c.area == 0);
    }
}

TEST(MathHelperTest, SegmentIntersection) {
    struct Case {
        Vec2 p1, p2, q1, q2;
        bool intersect;
    };
    // In the last two rows all four side tests give 0, so the signs alone cannot tell separate
    // collinear segments from touching ones, and the answer is true for both.
    const std::vector<Case> cases = {
        {{0, 0}, {10, 0}, {5, -5}, {5, 5}, true},
        {{0, 0}, {10, 0}, {5, 1}, {5, 5}, false},
        {{0, 0}, {10, 0}, {10, 0}, {10, 5}, true},    // touching
        {{0, 0}, {10, 0}, {11, -5}, {11, 5}, false},  // crosses the line beyond the segment's end
        {{0, 0}, {10, 10}, {0, 10}, {10, 0}, true},
        {{0, 0}, {1, 0}, {5, 0}, {6, 0}, true},  // collinear and far apart still intersect
        {{0, 0}, {1, 1}, {3, 3}, {4, 4}, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MathHelper::judgeLineSegmentsIntersect(c.p1, c.p2, c.q1, c.q2), c.intersect);
        // Swapping the two segments must not change the answer.
        EXPECT_EQ(MathHelper::judgeLineSegmentsIntersect(c.q1, c.q2, c.p1, c.p2), c.intersect);
    }
}

TEST(MathHelperTest, PolygonContainsPointIncludingItsBoundaryRules) {
    // The same square in both windings. The interior gives the same answer, but the bottom edge
    // belongs only to the counter-clockwise list and the top edge only to the clockwise one, while
    // the left edge is outside and the right edge inside for both. Reversing a vertex list
    // therefore changes results on its boundary.
    const std::vector<Vec2> counterClockwise = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    const std::vector<Vec2> clockwise = {{0, 0}, {0, 10}, {10, 10}, {10, 0}};
    struct Case {
        Vec2 point;
        bool inCounterClockwise;
        bool inClockwise;
    };
    const std::vector<Case> cases = {
        {{5, 5}, true, true},
        {{15, 5}, false, false},
        {{-1, 5}, false, false},
        {{5, 11}, false, false},
        {{5, 0}, true, false},
        {{5, 10}, false, true},
        {{0, 5}, false, false},
        {{10, 5}, true, true},
        // Within the collinear tolerance of the bottom edge: that edge counts as crossed, and with the
        // right edge the count is even.
        {{5, 0.05f}, false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MathHelper::judgePolygonContainsPoint(counterClockwise, c.point), c.inCounterClockwise)
            << c.point.x << "," << c.point.y;
        EXPECT_EQ(MathHelper::judgePolygonContainsPoint(clockwise, c.point), c.inClockwise)
            << c.point.x << "," << c.point.y;
    }
    // A vertex level with the point is counted once: the ray through the triangle's right corner.
    const std::vector<Vec2> triangle = {{0, 0}, {20, 5}, {0, 10}};
    // Two edges meet at (20, 5). Counting that corner for both would make the number of crossings
    // even and put (5, 5) outside.
    EXPECT_TRUE(MathHelper::judgePolygonContainsPoint(triangle, {5, 5}));
    EXPECT_FALSE(MathHelper::judgePolygonContainsPoint(triangle, {25, 5}));

    // Two vertices enclose no area, so even the midpoint between them is outside, and an empty
    // list contains nothing.
    EXPECT_FALSE(MathHelper::judgePolygonContainsPoint({{0, 0}, {10, 10}}, {5, 5}));
    EXPECT_FALSE(MathHelper::judgePolygonContainsPoint({}, {0, 0}));
}

TEST(MathHelperTest, PolygonIntersection) {
    const std::vector<Vec2> square = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    const std::vector<Vec2> inner = {{2, 2}, {4, 2}, {4, 4}, {2, 4}};
    const std::vector<Vec2> far = {{50, 50}, {60, 50}, {60, 60}, {50, 60}};
    const std::vector<Vec2> cross = {{-5, 4}, {15, 4}, {15, 6}, {-5, 6}};  // no vertex inside the square
    // Together with cross this forms a plus sign: neither bar has a vertex inside the other, so
    // the overlap can be found only through their edges.
    const std::vector<Vec2> bar = {{4, -5}, {6, -5}, {6, 15}, {4, 15}};

    EXPECT_TRUE(MathHelper::judgePolygonIntersect(square, inner));
    EXPECT_TRUE(MathHelper::judgePolygonIntersect(inner, square));
    EXPECT_FALSE(MathHelper::judgePolygonIntersect(square, far));
    EXPECT_TRUE(MathHelper::judgePolygonIntersect(cross, bar));
    EXPECT_TRUE(MathHelper::judgePolygonLineSegmentIntersect(cross, bar));
    // The inner square stays at least 2 units away from each outer edge, so no edges meet. The
    // full polygon test above still reports this pair, in either argument order, because it covers
    // containment too.
    EXPECT_FALSE(MathHelper::judgePolygonLineSegmentIntersect(square, inner));
    EXPECT_FALSE(MathHelper::judgePolygonLineSegmentIntersect({}, square));
}

TEST(MathHelperTest, CircleArcPolygon) {
    // The first of the 30 points is the centre. The other 29 lie on the arc with both ends
    // included, which makes 28 steps of 1/28 radian from -0.5 to 0.5.
    const std::vector<Vec2> fan = MathHelper::getPolygonOfCircleArc(600, 30, -0.5f, 0.5f);
    ASSERT_EQ(fan.size(), 30u);
    EXPECT_EQ(fan[0], Vec2(0, 0));
    EXPECT_FLOAT_EQ(fan[1].x, std::cos(-0.5f) * 600);
    EXPECT_FLOAT_EQ(fan[1].y, 600 * std::sin(-0.5f));
    EXPECT_NEAR(fan[29].x, std::cos(0.5f) * 600, 1e-3);
    EXPECT_NEAR(fan[29].y, 600 * std::sin(0.5f), 1e-3);
    for (size_t i = 1; i < fan.size(); ++i) {
        EXPECT_NEAR(std::hypot(fan[i].x, fan[i].y), 600.0, 1e-3);
    }

    EXPECT_EQ(MathHelper::getPolygonOfCircleArc(5, 1, 0, 1), std::vector<Vec2>{Vec2(0, 0)});
    // With two points there is a single arc point and so no step to divide the arc into; it takes
    // the start angle, here 0, which gives (5, 0).
    const std::vector<Vec2> two = MathHelper::getPolygonOfCircleArc(5, 2, 0, 1);
    ASSERT_EQ(two.size(), 2u);
    EXPECT_EQ(two[1], Vec2(5, 0));
    EXPECT_TRUE(MathHelper::getPolygonOfCircleArc(5, 0, 0, 1).empty());
    EXPECT_TRUE(MathHelper::getPolygonOfCircleArc(5, -3, 0, 1).empty());
}

TEST(MathHelperTest, CircleAndRectanglePolygons) {
    const std::vector<Vec2> circle = MathHelper::getPolygonOfCircle(1, 4, {0, 0});
    ASSERT_EQ(circle.size(), 4u);
    EXPECT_EQ(circle[0], Vec2(1, 0));
    const Vec2 expected[] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
    // The cosine of a float quarter turn is about -4e-8 rather than 0, so these points are
    // compared with a tolerance.
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_TRUE(circle[i].nearlyEquals(expected[i], 1e-7f)) << i;
    }
    const std::vector<Vec2> moved = MathHelper::getPolygonOfCircle(2, 2, {10, 20});
    ASSERT_EQ(moved.size(), 2u);
    EXPECT_EQ(moved[0], Vec2(12, 20));
    EXPECT_TRUE(moved[1].nearlyEquals({8, 20}, 1e-5f));
    EXPECT_TRUE(MathHelper::getPolygonOfCircle(1, 0, {0, 0}).empty());

    // The rectangle is an origin and a size: (1, 2) plus (3, 4) puts the opposite corner at (4,
    // 6).
    EXPECT_EQ(MathHelper::getPolygonOfRectangle(engine::Rect(1, 2, 3, 4)),
              (std::vector<Vec2>{{1, 2}, {4, 2}, {4, 6}, {1, 6}}));
}

TEST(MathHelperTest, QuadraticRoots) {
    struct Case {
        float a, b, c;
        int count;
        float root1, root2;
    };
    // The larger root comes first: for 1, -3, 2 the discriminant is 9 - 8 = 1, giving (3 + 1) / 2
    // = 2 and (3 - 1) / 2 = 1. A discriminant of 0 counts as one root, yet both outputs receive
    // it.
    const std::vector<Case> cases = {
        {1, -3, 2, 2, 2, 1},
        {1, 2, 1, 1, -1, -1},
        {1, 0, 1, 0, 77, 88},  // no real root: outputs unchanged
        {2, 0, -8, 2, 2, -2},
    };
    for (const Case& c : cases) {
        // These start values are the ones the row without real roots expects back, which shows
        // that the outputs were not written.
        float root1 = 77;
        float root2 = 88;
        EXPECT_EQ(MathHelper::getDualSecondPowerRegulation(c.a, c.b, c.c, root1, root2), c.count);
        EXPECT_FLOAT_EQ(root1, c.root1);
        EXPECT_FLOAT_EQ(root2, c.root2);
    }
    float root1 = 0;
    float root2 = 0;
    MathHelper::quadraticWithOne(1, -3, 2, root1, root2);
    EXPECT_FLOAT_EQ(root1, 2);
    EXPECT_FLOAT_EQ(root2, 1);
    // This variant reports no root count. With a discriminant of -4 it overwrites both outputs
    // with NaN, so its callers have to test for that.
    MathHelper::quadraticWithOne(1, 0, 1, root1, root2);
    EXPECT_TRUE(std::isnan(root1));
    EXPECT_TRUE(std::isnan(root2));
}

}  // namespace
