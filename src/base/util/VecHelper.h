#pragma once
// Direction helpers of bullets and rockets. Names that speak of an angle mean degrees.

class VecHelper {
public:
    // Scales (x, y) to unit length; a vector of length 1, or one too short to scale, is left alone.
    static void normalize(float& x, float& y);
    // The direction of (x, y) in radians, in (-pi, pi].
    static float getRadian(float x, float y);
    static float radianToAngle(float radians);
    static float angleToRadian(float degrees);
};
