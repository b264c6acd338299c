#pragma once
// A 4x4 float matrix, column-major as GL takes it; only what the 2D renderer needs.

#include <array>

namespace engine {

struct Matrix4 {
    std::array<float, 16> m{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    static Matrix4 identity() { return {}; }
    // Maps [left, right] x [bottom, top] x [near, far] to the clip cube.
    static Matrix4 orthographic(float left, float right, float bottom, float top, float nearZ, float farZ);
    // A 2D affine transform (x' = a x + c y + tx, y' = b x + d y + ty) as a 4x4 matrix.
    static Matrix4 fromAffine(float a, float b, float c, float d, float tx, float ty);

    Matrix4 operator*(const Matrix4& other) const;
    // Transforms the point (x, y, 0, 1) and keeps x and y.
    void transformPoint(float x, float y, float& outX, float& outY) const;
    bool operator==(const Matrix4& other) const { return m == other.m; }
};

}  // namespace engine
