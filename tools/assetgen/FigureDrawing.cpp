/*
 * Rasterises simple shapes onto a Canvas for callers that think in float pixel coordinates. The
 * per-pixel loops clip their range to the canvas, test the pixel centre (x + 0.5, y + 0.5) and
 * hand hits to Canvas::blend, so a later shape lies over an earlier one. star only builds points
 * for polygon, while ellipse and brickWall pass whole-pixel boxes to the canvas. Nothing is
 * remembered between calls.
 */
#include "tools/assetgen/FigureDrawing.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace assetgen {

Rgba mix(Rgba a, Rgba b, float t) {
    auto channel = [t](uint8_t x, uint8_t y) {
        // The difference is taken in float because it may be negative; 100 to 200 at t = 0.25
        // gives 125. Keep t within 0 to 1, since the cast does not clamp.
        return static_cast<uint8_t>(std::lround(static_cast<float>(x) + (static_cast<float>(y) - x) * t));
    };
    return Rgba{channel(a.r, b.r), channel(a.g, b.g), channel(a.b, b.b), channel(a.a, b.a)};
}

float noise(int i) {
    // Unsigned arithmetic is needed here: its overflow wraps, where a signed product would be
    // undefined. Index 0 hashes to 0, and the largest result is 0.9999.
    uint32_t h = static_cast<uint32_t>(i) * 2654435761u;
    h ^= h >> 15;
    h *= 2246822519u;
    h ^= h >> 13;
    return static_cast<float>(h % 10000u) / 10000.0f;
}

void verticalGradient(Canvas& canvas, int y0, int y1, Rgba top, Rgba bottom) {
    for (int y = std::max(0, y0); y < std::min(canvas.height(), y1); ++y) {
        // Dividing by the rows minus one gives the last row exactly the bottom colour: five rows
        // get 0, 0.25, 0.5, 0.75 and 1. A single row takes the top colour, avoiding a division by
        // zero.
        const float t = y1 - 1 > y0 ? static_cast<float>(y - y0) / static_cast<float>(y1 - 1 - y0) : 0.0f;
        canvas.fillRect(0, y, canvas.width(), 1, mix(top, bottom, t));
    }
}

void polygon(Canvas& canvas, const std::vector<Point>& points, Rgba color) {
    // With no points these inverted bounds stay as they are and the loops below never run, so
    // points.size() - 1 is not reached on an empty list.
    float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
    for (const Point& p : points) {
        minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
    }
    for (int y = std::max(0, static_cast<int>(minY)); y <= std::min(canvas.height() - 1, static_cast<int>(maxY)); ++y) {
        for (int x = std::max(0, static_cast<int>(minX)); x <= std::min(canvas.width() - 1, static_cast<int>(maxX));
             ++x) {
            const float px = x + 0.5f, py = y + 0.5f;
            bool inside = false;
            for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
                const Point& a = points[i];
                const Point& b = points[j];
                // Each edge crossed to the right of the pixel flips inside. The strict comparison
                // counts a shared vertex once and skips horizontal edges, so b.y - a.y is never
                // zero here.
                if ((a.y > py) != (b.y > py) && px < (b.x - a.x) * (py - a.y) / (b.y - a.y) + a.x) inside = !inside;
            }
            if (inside) canvas.blend(x, y, color);
        }
    }
}

void line(Canvas& canvas, Point a, Point b, float thickness, Rgba color) {
    const float r = thickness / 2;
    const int x0 = static_cast<int>(std::min(a.x, b.x) - r - 1), x1 = static_cast<int>(std::max(a.x, b.x) + r + 1);
    const int y0 = static_cast<int>(std::min(a.y, b.y) - r - 1), y1 = static_cast<int>(std::max(a.y, b.y) + r + 1);
    // The floor on len2 keeps the division valid when a and b coincide; the line then becomes a
    // dot.
    const float dx = b.x - a.x, dy = b.y - a.y, len2 = std::max(1e-6f, dx * dx + dy * dy);
    for (int y = std::max(0, y0); y <= std::min(canvas.height() - 1, y1); ++y) {
        for (int x = std::max(0, x0); x <= std::min(canvas.width() - 1, x1); ++x) {
            const float px = x + 0.5f - a.x, py = y + 0.5f - a.y;
            const float t = std::clamp((px * dx + py * dy) / len2, 0.0f, 1.0f);
            const float ex = px - t * dx, ey = py - t * dy;
            const float d = std::sqrt(ex * ex + ey * ey);
            // Coverage fades over the last half pixel inside the radius: with r = 3, a distance of
            // 2.5 gives 255 and 3 gives 127.
            if (d <= r)
                canvas.blend(x, y, color, static_cast<uint8_t>(std::clamp((r - d + 0.5f) * 255.0f, 0.0f, 255.0f)));
        }
    }
}

void ellipse(Canvas& canvas, Point centre, float rx, float ry, Rgba color) {
    canvas.fillEllipse(static_cast<int>(centre.x - rx), static_cast<int>(centre.y - ry), static_cast<int>(2 * rx),
                       static_cast<int>(2 * ry), color);
}

void glow(Canvas& canvas, Point centre, float rx, float ry, Rgba color) {
    // Only the ellipse's bounding box can be touched.
    const int x0 = std::max(0, static_cast<int>(centre.x - rx) - 1);
    const int x1 = std::min(canvas.width(), static_cast<int>(centre.x + rx) + 2);
    const int y0 = std::max(0, static_cast<int>(centre.y - ry) - 1);
    const int y1 = std::min(canvas.height(), static_cast<int>(centre.y + ry) + 2);
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const float nx = (x + 0.5f - centre.x) / rx, ny = (y + 0.5f - centre.y) / ry;
            // The distance is 1 on the ellipse's rim; halfway out the alpha is 0.25 * 255, cut to
            // 63.
            const float d = std::sqrt(nx * nx + ny * ny);
            if (d < 1) canvas.blend(x, y, color, static_cast<uint8_t>((1 - d) * (1 - d) * 255));
        }
    }
}

void star(Canvas& canvas, Point centre, float outer, float inner, int spikes, float turn, Rgba color) {
    std::vector<Point> points;
    for (int i = 0; i < spikes * 2; ++i) {
        const float r = i % 2 == 0 ? outer : inner;
        const float a = turn + static_cast<float>(i) * std::numbers::pi_v<float> / static_cast<float>(spikes);
        points.push_back({centre.x + r * std::cos(a), centre.y + r * std::sin(a)});
    }
    polygon(canvas, points, color);
}

void ring(Canvas& canvas, Point centre, float outer, float inner, Rgba color) {
    for (int y = std::max(0, static_cast<int>(centre.y - outer));
         y <= std::min(canvas.height() - 1, static_cast<int>(centre.y + outer)); ++y) {
        for (int x = std::max(0, static_cast<int>(centre.x - outer));
             x <= std::min(canvas.width() - 1, static_cast<int>(centre.x + outer)); ++x) {
            const float dx = x + 0.5f - centre.x, dy = y + 0.5f - centre.y;
            const float d = std::sqrt(dx * dx + dy * dy);
            if (d <= outer && d >= inner) canvas.blend(x, y, color);
        }
    }
}

void brickWall(Canvas& canvas, int x, int y, int w, int h, int brickW, int brickH, int gap, Rgba stone,
               const std::function<float(int, int)>& tone) {
    canvas.fillRect(x, y, w, h, scaled(stone, 0.45f));
    for (int row = 0; row * brickH < h; ++row) {
        const int shift = row % 2 == 0 ? 0 : brickW / 2;
        // Odd courses start half a brick left of x, so tone can receive a position smaller than x.
        for (int bx = x - shift; bx < x + w; bx += brickW) {
            canvas.fillRect(bx + gap, y + row * brickH + gap, std::min(brickW - 2 * gap, x + w - bx - gap),
                            brickH - 2 * gap, scaled(stone, tone(row, bx)));
        }
    }
}

}  // namespace assetgen
