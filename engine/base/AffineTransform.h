#pragma once
// A 2D affine transform:
//   x' = a * x + c * y + tx
//   y' = b * x + d * y + ty

#include "engine/base/Rect.h"
#include "engine/base/Vec2.h"

namespace engine {

struct AffineTransform {
    float a = 1.0f, b = 0.0f, c = 0.0f, d = 1.0f;
    float tx = 0.0f, ty = 0.0f;

    static constexpr AffineTransform identity() { return {}; }
    static AffineTransform translation(float x, float y);
    static AffineTransform scaling(float sx, float sy);
    // Counter-clockwise by the angle in radians.
    static AffineTransform rotation(float radians);

    Vec2 apply(const Vec2& p) const;
    // Applies the linear part only (no translation).
    Vec2 applyToVector(const Vec2& v) const;
    // The axis-aligned box around the transformed rectangle.
    Rect apply(const Rect& r) const;

    // (*this) * other: other is applied first, then this.
    AffineTransform operator*(const AffineTransform& other) const;
    // The inverse; a singular transform (determinant 0) gives the identity.
    AffineTransform inverted() const;
    bool isInvertible() const;

    bool operator==(const AffineTransform& o) const {
        return a == o.a && b == o.b && c == o.c && d == o.d && tx == o.tx && ty == o.ty;
    }
    bool operator!=(const AffineTransform& o) const { return !(*this == o); }
};

}  // namespace engine
