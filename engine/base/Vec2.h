/*
 * Holds two floats with component-wise arithmetic, exact comparison and the usual lengths and
 * products. The angle goes through the portable maths so that it is the same on every platform,
 * and lengths need only a square root.
 */
#pragma once
// A point or a vector in 2D design units.

#include <cmath>

#include "engine/base/PortableMath.h"

namespace engine {

struct Vec2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vec2() = default;
    constexpr Vec2(float xValue, float yValue) : x(xValue), y(yValue) {}

    constexpr Vec2 operator+(const Vec2& o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(const Vec2& o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    Vec2& operator+=(const Vec2& o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    Vec2& operator-=(const Vec2& o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    Vec2& operator*=(float s) {
        x *= s;
        y *= s;
        return *this;
    }
    constexpr bool operator==(const Vec2& o) const { return x == o.x && y == o.y; }
    constexpr bool operator!=(const Vec2& o) const { return !(*this == o); }

    constexpr float dot(const Vec2& o) const { return x * o.x + y * o.y; }
    // Positive when o lies counter-clockwise from this vector, negative when clockwise, zero when
    // parallel: (1, 0) with (0, 1) gives 1.
    constexpr float cross(const Vec2& o) const { return x * o.y - y * o.x; }
    constexpr float lengthSquared() const { return x * x + y * y; }
    float length() const { return std::sqrt(lengthSquared()); }
    float distance(const Vec2& o) const { return (*this - o).length(); }
    // Saves the square root; compare it with a squared radius.
    constexpr float distanceSquared(const Vec2& o) const { return (*this - o).lengthSquared(); }
    // The unit vector in this direction; the zero vector stays zero.
    Vec2 normalized() const {
        const float len = length();
        // The test avoids dividing by zero, and also yields zero for a vector so short that its
        // squares vanish. (3, 4) has length 5 and becomes (0.6, 0.8).
        return len > 0.0f ? Vec2{x / len, y / len} : Vec2{};
    }
    // Angle from the positive x axis in radians, counter-clockwise.
    float angle() const { return portable::atan2(y, x); }
    // The tolerance applies to each axis separately: (3, 4) is within 4 of the origin here,
    // although its distance is 5.
    bool nearlyEquals(const Vec2& o, float tolerance) const {
        return std::fabs(x - o.x) <= tolerance && std::fabs(y - o.y) <= tolerance;
    }
};

constexpr Vec2 operator*(float s, const Vec2& v) { return v * s; }

}  // namespace engine
