#pragma once
// A boss's leap: a straight line from its start to the target with a parabolic lift on top.

#include <cmath>

struct JumpArc {
    float startX = 0;
    float startY = 0;
    float dx = 0;
    float dy = 0;
    float height = 0;

    void start(float fromX, float fromY, float toX, float toY, float lift) {
        startX = fromX;
        startY = fromY;
        dx = toX - fromX;
        dy = toY - fromY;
        height = lift;
    }
    // The position at progress p (1 lands on the target).
    float xAt(float p) const { return startX + dx * p; }
    float yAt(float p) const {
        const float f = p - std::floor(p);
        return startY + dy * p + 4 * height * f * (1 - f);
    }
    float endX() const { return startX + dx; }
    float endY() const { return startY + dy; }
};
