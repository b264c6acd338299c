/*
 * Builds and multiplies matrices for 2D drawing, with the element at a given row and column held
 * at m[col * 4 + row].
 */
#include "engine/render/Matrix4.h"

namespace engine {

Matrix4 Matrix4::orthographic(float left, float right, float bottom, float top, float nearZ, float farZ) {
    Matrix4 r;
    r.m.fill(0);
    // Opposite bounds must differ, or these divide by zero. With left 0 and right 800, m[0] is
    // 0.0025 and m[12] is -1, so x = 0 maps to -1 and x = 800 to 1.
    r.m[0] = 2.0f / (right - left);
    r.m[5] = 2.0f / (top - bottom);
    r.m[10] = -2.0f / (farZ - nearZ);
    r.m[12] = -(right + left) / (right - left);
    r.m[13] = -(top + bottom) / (top - bottom);
    r.m[14] = -(farZ + nearZ) / (farZ - nearZ);
    r.m[15] = 1;
    return r;
}

Matrix4 Matrix4::fromAffine(float a, float b, float c, float d, float tx, float ty) {
    Matrix4 r;
    r.m = {a, b, 0, 0, c, d, 0, 0, 0, 0, 1, 0, tx, ty, 0, 1};
    return r;
}

// The product applies o first, then this matrix.
Matrix4 Matrix4::operator*(const Matrix4& o) const {
    Matrix4 r;
    for (int col = 0; col < 4; ++col) {
        for (int row = 0; row < 4; ++row) {
            float sum = 0;
            for (int k = 0; k < 4; ++k) sum += m[k * 4 + row] * o.m[col * 4 + k];
            r.m[col * 4 + row] = sum;
        }
    }
    return r;
}

void Matrix4::transformPoint(float x, float y, float& outX, float& outY) const {
    outX = m[0] * x + m[4] * y + m[12];
    outY = m[1] * x + m[5] * y + m[13];
}

}  // namespace engine
