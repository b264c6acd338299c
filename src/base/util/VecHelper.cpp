/*
 * Scales direction vectors in place and converts between radians and degrees, holding no state.
 */
#include "base/util/VecHelper.h"

#include <cmath>

#include "engine/base/PortableMath.h"

void VecHelper::normalize(float& x, float& y) {
    const float n = std::fmaf(x, x, y * y);
    if (n == 1.0f) {
        return;
    }
    const float length = std::sqrt(n);
    // Also catches the zero vector, whose inverse length would be infinite and make both
    // components NaN.
    if (length < 2e-37f) {
        return;
    }
    const float inverse = 1.0f / length;
    x *= inverse;
    y *= inverse;
}

float VecHelper::getRadian(float x, float y) { return engine::portable::atan2(y, x); }

float VecHelper::radianToAngle(float radians) { return radians * 57.29578f; }

float VecHelper::angleToRadian(float degrees) { return degrees * 0.017453292f; }
