#pragma once
// Plane geometry of the battle: orientation tests, segment and polygon tests, and the polygon
// builders of the aiming aids. The orientation tests truncate the doubled triangle area to an
// int, so three points whose doubled area is below 1 in magnitude count as collinear; every
// test built on them inherits that tolerance.

#include <vector>

#include "engine/base/Rect.h"
#include "engine/base/Vec2.h"

// Doubled signed area of the triangle a, b, c, truncated toward zero: positive when c lies left
// of the directed line a->b (counter-clockwise, y up). Saturates; NaN gives 0.
int Area2(engine::Vec2 a, engine::Vec2 b, engine::Vec2 c);
bool IsOnLeft(engine::Vec2 a, engine::Vec2 b, engine::Vec2 c);
bool IsOnRight(engine::Vec2 a, engine::Vec2 b, engine::Vec2 c);
bool IsCollinear(engine::Vec2 a, engine::Vec2 b, engine::Vec2 c);

class MathHelper {
public:
    // Apart only when both ends of one segment lie strictly on one side of the other's line.
    // Touching counts as intersecting, and so do any two segments on one line, however far
    // apart: the battle's beam queries rely on that, so there is deliberately no overlap test.
    static bool judgeLineSegmentsIntersect(const engine::Vec2& p1, const engine::Vec2& p2, const engine::Vec2& q1,
                                           const engine::Vec2& q2);

    // Even-odd count of the edges (the closing one included) that a ray from the point towards +x
    // crosses; a vertex on the ray's line counts once, through the edge that ends there. False
    // for fewer than three points. Boundary points depend on the vertex order.
    static bool judgePolygonContainsPoint(const std::vector<engine::Vec2>& polygon, const engine::Vec2& point);

    // Some edge of a crosses some edge of b (closing edges included).
    static bool judgePolygonLineSegmentIntersect(const std::vector<engine::Vec2>& a,
                                                 const std::vector<engine::Vec2>& b);
    // A vertex of one lies in the other, or their edges cross.
    static bool judgePolygonIntersect(const std::vector<engine::Vec2>& a, const std::vector<engine::Vec2>& b);

    // A pie slice about the origin: point 0 the centre, points 1 to count - 1 along the arc from
    // start to end (radians) in count - 2 equal steps. Empty for a count below 1.
    static std::vector<engine::Vec2> getPolygonOfCircleArc(float radius, int count, float startAngle, float endAngle);
    // count points on the circle, counter-clockwise from angle 0; empty for a count below 1.
    static std::vector<engine::Vec2> getPolygonOfCircle(float radius, int count, const engine::Vec2& centre);
    // The corners from the origin, counter-clockwise.
    static std::vector<engine::Vec2> getPolygonOfRectangle(const engine::Rect& rect);

    // Real roots of a*t^2 + b*t + c = 0: 2, 1 or 0 of them; with 0 the outputs keep their values.
    static int getDualSecondPowerRegulation(float a, float b, float c, float& root1, float& root2);
    // Both roots without any test (not a number when there is no real root).
    static void quadraticWithOne(float a, float b, float c, float& root1, float& root2);
};
