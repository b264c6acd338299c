/*
 * Builds its geometry tests on the sign of Area2, which tells on which side of a directed line a
 * point lies. The segment test combines those signs, and the polygon tests apply it edge by edge.
 * The polygon builders and the two quadratic solvers stand apart from that chain. No state is kept
 * between calls.
 */
#include "base/util/MathHelper.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <numbers>

#include "engine/base/PortableMath.h"

using engine::Vec2;

namespace {

int truncateToInt(float value) {
    // NaN and values outside the int range must be caught first, because casting them to int is
    // undefined.
    if (std::isnan(value)) {
        return 0;
    }
    // The limit is 2^31 with >=, since INT_MAX itself has no exact float value.
    if (value >= 2147483648.0f) {
        return INT_MAX;
    }
    if (value <= -2147483648.0f) {
        return INT_MIN;
    }
    return static_cast<int>(value);
}

}  // namespace

int Area2(Vec2 a, Vec2 b, Vec2 c) {
    // The cross product of b - a and c - a, with the first product left unrounded until the sum.
    // For (0,0), (2,0), (0,3) it is 2 * 3 - 0 = 6, so c is on the left.
    const float area = std::fmaf(b.x - a.x, c.y - a.y, -((c.x - a.x) * (b.y - a.y)));
    return truncateToInt(area);
}

bool IsOnLeft(Vec2 a, Vec2 b, Vec2 c) { return Area2(a, b, c) > 0; }

bool IsOnRight(Vec2 a, Vec2 b, Vec2 c) { return Area2(a, b, c) < 0; }

bool IsCollinear(Vec2 a, Vec2 b, Vec2 c) { return Area2(a, b, c) == 0; }

bool MathHelper::judgeLineSegmentsIntersect(const Vec2& p1, const Vec2& p2, const Vec2& q1, const Vec2& q2) {
    // A zero area is neither left nor right, so an end on the line never separates the segments.
    // With p from (0,0) to (4,0) and q from (1,1) to (3,2) the areas are 4 and 8: both left, so
    // apart.
    if (IsOnLeft(p1, p2, q1) && IsOnLeft(p1, p2, q2)) {
        return false;
    }
    if (IsOnRight(p1, p2, q1) && IsOnRight(p1, p2, q2)) {
        return false;
    }
    // The same test with the roles swapped is needed when q straddles p's line beyond p's end. For
    // p from (0,0) to (4,0) and q from (9,-1) to (9,1), only this check finds them apart.
    if (IsOnLeft(q1, q2, p1) && IsOnLeft(q1, q2, p2)) {
        return false;
    }
    if (IsOnRight(q1, q2, p1) && IsOnRight(q1, q2, p2)) {
        return false;
    }
    return true;
}

bool MathHelper::judgePolygonContainsPoint(const std::vector<Vec2>& polygon, const Vec2& point) {
    const size_t n = polygon.size();
    if (n < 3) {
        return false;
    }
    int crossings = 0;
    for (size_t i = 0; i < n; ++i) {
        const Vec2& start = polygon[i];
        const Vec2& end = polygon[(i + 1) % n];
        // The ray is a finite segment, so it must end beyond both the point and the edge to reach
        // any crossing on its right.
        const float farthest = std::max({point.x, start.x, end.x});
        const Vec2 rayEnd(farthest + 1.0f, point.y);
        if (!judgeLineSegmentsIntersect(start, end, point, rayEnd)) {
            continue;
        }
        // A vertex on the ray's line counts through the edge that ends there, not the one leaving it.
        if (point.y == start.y && point.y != end.y) {
            continue;
        }
        ++crossings;
    }
    // In the square (0,0), (4,0), (4,4), (0,4), the ray from (2,1) meets only the right-hand edge:
    // one crossing, so inside.
    return crossings % 2 == 1;
}

// Tests every pair of edges, the modulo joining the last vertex to the first. An empty polygon
// gives false, as the loop over its edges never runs.
bool MathHelper::judgePolygonLineSegmentIntersect(const std::vector<Vec2>& a, const std::vector<Vec2>& b) {
    const size_t na = a.size();
    const size_t nb = b.size();
    for (size_t i = 0; i < na; ++i) {
        for (size_t j = 0; j < nb; ++j) {
            if (judgeLineSegmentsIntersect(a[i], a[(i + 1) % na], b[j], b[(j + 1) % nb])) {
                return true;
            }
        }
    }
    return false;
}

bool MathHelper::judgePolygonIntersect(const std::vector<Vec2>& a, const std::vector<Vec2>& b) {
    // The vertex checks are needed in both directions, because a polygon lying wholly inside the
    // other crosses none of its edges.
    for (const Vec2& vertex : a) {
        if (judgePolygonContainsPoint(b, vertex)) {
            return true;
        }
    }
    for (const Vec2& vertex : b) {
        if (judgePolygonContainsPoint(a, vertex)) {
            return true;
        }
    }
    return judgePolygonLineSegmentIntersect(a, b);
}

std::vector<Vec2> MathHelper::getPolygonOfCircleArc(float radius, int count, float startAngle, float endAngle) {
    if (count < 1) {
        return {};
    }
    // Index 0 keeps its default-constructed value; the loop below starts at 1.
    std::vector<Vec2> points(static_cast<size_t>(count));
    // With two points only the start of the arc is placed, so no step is needed.
    const float step = count > 2 ? (endAngle - startAngle) / static_cast<float>(count - 2) : 0.0f;
    float angle = startAngle;
    for (int i = 1; i < count; ++i) {
        points[static_cast<size_t>(i)] =
            Vec2(engine::portable::cos(angle) * radius, radius * engine::portable::sin(angle));
        angle += step;
    }
    return points;
}

std::vector<Vec2> MathHelper::getPolygonOfCircle(float radius, int count, const Vec2& centre) {
    std::vector<Vec2> points;
    if (count < 1) {
        return points;
    }
    points.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        // Each angle is computed afresh from i in double, so rounding errors do not add up around
        // the circle.
        const float angle =
            static_cast<float>(static_cast<double>(i) * 2.0 * std::numbers::pi / static_cast<double>(count));
        points.emplace_back(std::fmaf(engine::portable::cos(angle), radius, centre.x),
                            std::fmaf(engine::portable::sin(angle), radius, centre.y));
    }
    return points;
}

std::vector<Vec2> MathHelper::getPolygonOfRectangle(const engine::Rect& rect) {
    const float x = rect.origin.x;
    const float y = rect.origin.y;
    const float right = x + rect.size.width;
    const float top = y + rect.size.height;
    return {Vec2(x, y), Vec2(right, y), Vec2(right, top), Vec2(x, top)};
}

int MathHelper::getDualSecondPowerRegulation(float a, float b, float c, float& root1, float& root2) {
    // The discriminant b * b - 4 * a * c decides the case. For a = 1, b = -3, c = 2 it is 1,
    // giving root1 = 2 and root2 = 1. Callers must pass a nonzero a, because the roots are divided
    // by a + a.
    const float d = std::fmaf(-(a * 4.0f), c, b * b);
    if (d > 0.0f) {
        const float root = std::sqrt(d);
        root1 = (root - b) / (a + a);
        root2 = (-b - root) / (a + a);
        return 2;
    }
    if (d == 0.0f) {
        root1 = -b / (a + a);
        root2 = root1;
        return 1;
    }
    return 0;  // negative or not a number
}

void MathHelper::quadraticWithOne(float a, float b, float c, float& root1, float& root2) {
    // Writes both outputs in every case, unlike getDualSecondPowerRegulation, so a caller has to
    // know beforehand that real roots exist. For a positive a, root1 is the larger.
    const float root = std::sqrt(std::fmaf(-(a * 4.0f), c, b * b));
    root1 = (root - b) * 0.5f / a;
    root2 = -(b + root) * 0.5f / a;
}
