/*
 * Builds, applies and inverts 2D transforms. The factories start from the identity and set only
 * the fields that differ from it.
 */
#include "engine/base/AffineTransform.h"

#include <algorithm>
#include <cmath>

namespace engine {

AffineTransform AffineTransform::scaling(float sx, float sy) {
    AffineTransform t;
    t.a = sx;
    t.d = sy;
    return t;
}

AffineTransform AffineTransform::rotation(float radians) {
    AffineTransform t;
    const float cs = std::cos(radians);
    const float sn = std::sin(radians);
    // The columns (a, b) and (c, d) are the images of the x and y axes: at pi/2, (1, 0) goes to
    // about (0, 1).
    t.a = cs;
    t.b = sn;
    t.c = -sn;
    t.d = cs;
    return t;
}

Rect AffineTransform::apply(const Rect& r) const {
    // All four corners are needed, because a rotation can make any of them the extreme one.
    const Vec2 p[4] = {apply(Vec2(r.getMinX(), r.getMinY())), apply(Vec2(r.getMaxX(), r.getMinY())),
                       apply(Vec2(r.getMinX(), r.getMaxY())), apply(Vec2(r.getMaxX(), r.getMaxY()))};
    float minX = p[0].x, maxX = p[0].x, minY = p[0].y, maxY = p[0].y;
    for (const Vec2& q : p) {
        minX = std::min(minX, q.x);
        maxX = std::max(maxX, q.x);
        minY = std::min(minY, q.y);
        maxY = std::max(maxY, q.y);
    }
    return Rect(minX, minY, maxX - minX, maxY - minY);
}

bool AffineTransform::isInvertible() const {
    const float det = a * d - b * c;
    return det != 0.0f && std::isfinite(det);
}

AffineTransform AffineTransform::inverted() const {
    // The inverse undoes the linear part, then the offset: scaling by 2 with tx = 10 has det 4 and
    // gives a = 0.5 and tx = (0 - 2 * 10) * 0.25 = -5.
    const float det = a * d - b * c;
    if (det == 0.0f || !std::isfinite(det)) return identity();
    const float inv = 1.0f / det;
    AffineTransform r;
    r.a = d * inv;
    r.b = -b * inv;
    r.c = -c * inv;
    r.d = a * inv;
    r.tx = (c * ty - d * tx) * inv;
    r.ty = (b * tx - a * ty) * inv;
    return r;
}

}  // namespace engine
