#pragma once
// Drawing helpers shared by the figure painters: points and fractions of the canvas, polygons,
// thick lines, ellipses, glows, stars and rings.

#include <cstdint>
#include <functional>
#include <vector>

#include "tools/assetgen/Canvas.h"

namespace assetgen {

struct Point {
    float x, y;
};

// Fractions of the canvas into pixels.
struct Frame {
    Canvas& canvas;
    float w() const { return static_cast<float>(canvas.width()); }
    float h() const { return static_cast<float>(canvas.height()); }
    Point at(float fx, float fy) const { return {fx * w(), fy * h()}; }
    // Rectangles in fractions of the canvas, every value cut to whole pixels.
    void fillRect(float fx, float fy, float fw, float fh, Rgba color) const {
        canvas.fillRect(x(fx), y(fy), x(fw), y(fh), color);
    }
    void strokeRect(float fx, float fy, float fw, float fh, int thickness, Rgba color) const {
        canvas.strokeRect(x(fx), y(fy), x(fw), y(fh), thickness, color);
    }
    void fillRoundRect(float fx, float fy, float fw, float fh, int radius, Rgba color) const {
        canvas.fillRoundRect(x(fx), y(fy), x(fw), y(fh), radius, color);
    }

private:
    int x(float fx) const { return static_cast<int>(w() * fx); }
    int y(float fy) const { return static_cast<int>(h() * fy); }
};

inline Rgba withAlpha(Rgba c, uint8_t a) { return Rgba{c.r, c.g, c.b, a}; }

// The colour a share t (0 to 1) of the way from a to b.
Rgba mix(Rgba a, Rgba b, float t);
// A fixed pseudo-random value in [0, 1) for an index, so that every build draws the same.
float noise(int i);
// Rows from y0 to y1 (exclusive) blended from one colour to the other.
void verticalGradient(Canvas& canvas, int y0, int y1, Rgba top, Rgba bottom);

// Even-odd fill of the polygon.
void polygon(Canvas& canvas, const std::vector<Point>& points, Rgba color);
// A line with round ends and soft edges.
void line(Canvas& canvas, Point a, Point b, float thickness, Rgba color);
void ellipse(Canvas& canvas, Point centre, float rx, float ry, Rgba color);
// A soft glow: alpha falling from the centre.
void glow(Canvas& canvas, Point centre, float rx, float ry, Rgba color);
void star(Canvas& canvas, Point centre, float outer, float inner, int spikes, float turn, Rgba color);
// A ring (annulus) around the centre.
void ring(Canvas& canvas, Point centre, float outer, float inner, Rgba color);
// Bricks in courses over the rectangle, every other course shifted by half a brick, on mortar of
// the stone darkened; each brick is inset by gap and its stone scaled by tone(course, brick's x).
void brickWall(Canvas& canvas, int x, int y, int w, int h, int brickW, int brickH, int gap, Rgba stone,
               const std::function<float(int, int)>& tone);

}  // namespace assetgen
