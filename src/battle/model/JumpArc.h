#pragma once
// A boss's leap: a straight line from its start to the target with a parabolic lift on top.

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
    // The position at progress p (1 lands on the target). Out of line, so that every caller gets
    // the model's own rounding, however its own file is compiled.
    float xAt(float p) const;
    float yAt(float p) const;
    float endX() const { return startX + dx; }
    float endY() const { return startY + dy; }
};
