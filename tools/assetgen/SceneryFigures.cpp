/*
 * Paints the large scenery pictures and a few side-view props in code, each chosen by figure name
 * from one table. The town layers and the campaign map are wider than one picture, so their
 * painters lay everything out in the coordinates of the whole and subtract the left edge of the
 * part being drawn. The two parts only fit together while positions depend on fixed numbers and
 * loop indices, not on which part is drawn. Painters work from back to front, and outlines are
 * mostly made by laying a larger dark shape under a coloured one.
 */
#include "tools/assetgen/SceneryFigures.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <numbers>
#include <utility>
#include <vector>

#include "tools/assetgen/FigureDrawing.h"
#include "tools/assetgen/Figures.h"

namespace assetgen {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
const Rgba kInk{26, 24, 30, 255};

// One half of a scene twice as wide as a picture less one pixel (the halves overlap by one
// pixel, as the screens lay them), in the scene's own units: x from the left of the whole, y up
// from the bottom edge. Everything drawn outside the half is cut off.
struct Half {
    Canvas& canvas;
    float left;  // the whole's x at the picture's left edge

    // Turns scene units into pixels by shifting only, with no scaling: one unit is one pixel.
    float x(float sx) const { return sx - left; }
    // The scene counts upward and the picture downward, so heights are flipped here and nowhere
    // else. In a picture 640 high, scene height 0 lands on y = 640, just below the last row.
    float y(float sy) const { return static_cast<float>(canvas.height()) - sy; }
    Point at(float sx, float sy) const { return {x(sx), y(sy)}; }

    // A rectangle by its bottom-left corner, with a dark outline, the face shaded lighter above.
    void block(float sx, float sy, float w, float h, Rgba face, float outline = 3) const {
        // The outline is a larger dark rectangle that the face then covers, so it sticks out of
        // the given rectangle by its thickness on all sides. The upper 40 percent of the face is
        // repainted lighter, and the right quarter is darkened by a translucent black.
        rect(sx - outline, sy - outline, w + 2 * outline, h + 2 * outline, kInk);
        rect(sx, sy, w, h, face);
        rect(sx, sy + h * 0.6f, w, h * 0.4f, withAlpha(scaled(face, 1.15f), 255));
        rect(sx + w * 0.75f, sy, w * 0.25f, h, Rgba{0, 0, 0, 40});
    }
    void rect(float sx, float sy, float w, float h, Rgba color) const {
        // The fill starts at a top left corner, hence sy + h: a rectangle 50 high at scene height
        // 100 in a picture 640 high starts at y = 490. Fractions are cut off.
        canvas.fillRect(static_cast<int>(x(sx)), static_cast<int>(y(sy + h)), static_cast<int>(w), static_cast<int>(h),
                        color);
    }
    void poly(const std::vector<std::pair<float, float>>& points, Rgba color, float outline = 3) const {
        std::vector<Point> pts;
        for (const auto& [sx, sy] : points) pts.push_back(at(sx, sy));
        // The edges are stroked at twice the outline's width before the fill, which then covers
        // their inner part. j starts at the last point so that the closing edge is stroked too. An
        // outline of 0 leaves the strokes out, for shapes that should meet without dark seams.
        if (outline > 0)
            for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++)
                line(canvas, pts[j], pts[i], outline * 2, kInk);
        polygon(canvas, pts, color);
    }
    void disc(float sx, float sy, float rx, float ry, Rgba color) const { ellipse(canvas, at(sx, sy), rx, ry, color); }
    void stroke(float x0, float y0, float x1, float y1, float t, Rgba color) const {
        line(canvas, at(x0, y0), at(x1, y1), t, color);
    }
    // Windows in a grid over the rectangle.
    void windows(float sx, float sy, float w, float h, int cols, int rows, Rgba glass) const {
        // Each pane takes the middle 60 percent of its cell. With four columns over 304 units a
        // cell is 76 wide, and its pane starts 15.2 in and is 45.6 wide. The dark frame adds 2
        // units on each side whatever the size of the pane.
        const float cw = w / static_cast<float>(cols), rh = h / static_cast<float>(rows);
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < cols; ++c) {
                const float wx = sx + cw * (static_cast<float>(c) + 0.2f),
                            wy = sy + rh * (static_cast<float>(r) + 0.2f);
                rect(wx - 2, wy - 2, cw * 0.6f + 4, rh * 0.6f + 4, kInk);
                rect(wx, wy, cw * 0.6f, rh * 0.6f, glass);
                rect(wx, wy + rh * 0.35f, cw * 0.6f, rh * 0.25f, Rgba{255, 255, 255, 60});
            }
    }
    // A figure of the other painters laid in the rectangle (bottom-left corner, size).
    void figure(const char* name, Rgba color, float sx, float sy, float w, float h) const {
        pasteFigure(canvas, name, color, static_cast<int>(x(sx)), static_cast<int>(y(sy + h)), static_cast<int>(w),
                    static_cast<int>(h));
    }
};

Half halfOf(Canvas& canvas, int variant) {
    // Variant 0, or a negative one, is the left half. For pictures 1280 wide, variant 1 starts at
    // 1279, so that the last column of the left half and the first of the right show the same
    // strip of the scene.
    return Half{canvas, static_cast<float>(std::max(0, variant) * (canvas.width() - 1))};
}

// The ground from a profile (heights by x, joined by straight lines) down to the bottom edge,
// earth under a band of grass.
void ground(const Half& s, const std::vector<std::pair<float, float>>& profile, Rgba grass, Rgba earth) {
    // The profile must hold at least one point and run from left to right. The shape is closed 10
    // units below the bottom edge, which keeps its lower outline out of the picture.
    std::vector<std::pair<float, float>> outline = profile;
    outline.push_back({profile.back().first, -10});
    outline.push_back({profile.front().first, -10});
    s.poly(outline, earth, 3);
    for (size_t i = 1; i < profile.size(); ++i) {
        const auto [x0, y0] = profile[i - 1];
        const auto [x1, y1] = profile[i];
        // Both strokes are centred a little below the profile, so the grass lies mostly on the
        // earth and the light line runs along its upper side.
        s.stroke(x0, y0 - 8, x1, y1 - 8, 18, grass);
        s.stroke(x0, y0 - 2, x1, y1 - 2, 5, scaled(grass, 1.25f));
    }
    // Stones and tufts, fixed by position.
    for (int i = 0; i < 160; ++i) {
        // Positions come from the profile's ends and the loop index alone, so the same stone
        // crossing the seam appears in both halves.
        const float gx = profile.front().first + noise(i) * (profile.back().first - profile.front().first);
        float top = profile.front().second;
        for (size_t k = 1; k < profile.size(); ++k)
            if (gx >= profile[k - 1].first && gx <= profile[k].first) {
                // Finds the surface height above the stone by going along the segment that
                // contains it: halfway between points at heights 121 and 235 the result is 178.
                // The lower limit of 1 on the width avoids a division by zero where two points
                // share the same x.
                const float t = (gx - profile[k - 1].first) / std::max(1.0f, profile[k].first - profile[k - 1].first);
                top = profile[k - 1].second + (profile[k].second - profile[k - 1].second) * t;
            }
        // Starts 30 units below the surface so that stones keep clear of the grass. The lower
        // limit of 10 keeps some spread where the ground is shallow.
        const float gy = top - 30 - noise(i + 400) * std::max(10.0f, top - 40);
        s.disc(gx, gy, 6 + 10 * noise(i + 800), 3 + 4 * noise(i + 900), scaled(earth, 0.78f));
    }
}

void tree(const Half& s, float x, float y, float size, Rgba leaves) {
    // x and y are the foot of the trunk. The crown is centred at 0.7 of the size and reaches 1.12
    // times the size, so a tree of size 90 ends about 101 units above its foot. The trunk comes
    // first because the crown has to cover its upper end.
    s.stroke(x, y, x, y + size * 0.5f, size * 0.12f, Rgba{90, 62, 38, 255});
    s.disc(x, y + size * 0.7f, size * 0.34f + 3, size * 0.42f + 3, kInk);
    s.disc(x, y + size * 0.7f, size * 0.34f, size * 0.42f, leaves);
    s.disc(x - size * 0.1f, y + size * 0.8f, size * 0.16f, size * 0.2f, scaled(leaves, 1.25f));
}

// The eight buildings of the home town, each filling its hit rectangle.
void achievementHall(const Half& s, float x, float y, float w, float h) {
    // All measures are shares of the rectangle, stacked from the bottom: the base ends at 0.08 of
    // the height, the walls at 0.64 and the gable at 0.8. The cup starts at 0.77, slightly inside
    // the gable, and ends at the top of the rectangle.
    const Rgba stone{214, 204, 180, 255};
    s.block(x, y, w, h * 0.08f, scaled(stone, 0.8f));
    s.block(x + w * 0.05f, y + h * 0.08f, w * 0.9f, h * 0.56f, stone);
    for (int i = 0; i < 6; ++i)
        s.rect(x + w * (0.1f + 0.15f * static_cast<float>(i)), y + h * 0.1f, w * 0.07f, h * 0.5f, scaled(stone, 1.1f));
    s.rect(x + w * 0.42f, y + h * 0.08f, w * 0.16f, h * 0.3f, Rgba{70, 50, 40, 255});
    s.poly({{x, y + h * 0.64f}, {x + w, y + h * 0.64f}, {x + w * 0.5f, y + h * 0.8f}}, Rgba{180, 70, 56, 255});
    s.figure("cup", Rgba{240, 196, 64, 255}, x + w * 0.36f, y + h * 0.77f, w * 0.28f, h * 0.23f);
}

void shop(const Half& s, float x, float y, float w, float h) {
    // The walls end at 0.74 of the height, the ledge at 0.79, and the sign above fills the rest up
    // to 1. The door is a dark rectangle with glass laid over it and a dark bar down the middle.
    s.block(x + w * 0.04f, y, w * 0.92f, h * 0.74f, Rgba{170, 96, 72, 255});
    s.windows(x + w * 0.1f, y + h * 0.38f, w * 0.8f, h * 0.3f, 4, 3, Rgba{140, 196, 236, 255});
    s.rect(x + w * 0.2f, y, w * 0.6f, h * 0.22f, kInk);
    s.rect(x + w * 0.22f, y, w * 0.56f, h * 0.2f, Rgba{150, 206, 240, 255});
    s.rect(x + w * 0.48f, y, w * 0.04f, h * 0.2f, kInk);
    // The striped awning over the door.
    for (int i = 0; i < 8; ++i) {
        // Eight stripes of 0.11 of the width start at 0.06 and end at 0.94, just within the walls,
        // which reach from 0.04 to 0.96. Even stripes are red and odd ones pale.
        const float ax = x + w * 0.06f + w * 0.11f * static_cast<float>(i);
        s.poly(
            {{ax, y + h * 0.3f}, {ax + w * 0.11f, y + h * 0.3f}, {ax + w * 0.11f, y + h * 0.24f}, {ax, y + h * 0.24f}},
            i % 2 == 0 ? Rgba{220, 60, 50, 255} : Rgba{245, 240, 230, 255}, 1.5f);
    }
    s.block(x, y + h * 0.74f, w, h * 0.05f, Rgba{120, 70, 56, 255});
    s.figure("shop_button", Rgba{60, 110, 180, 255}, x + w * 0.34f, y + h * 0.79f, w * 0.32f, h * 0.21f);
}

void commandCentre(const Half& s, float x, float y, float w, float h) {
    const Rgba concrete{150, 156, 140, 255};
    for (int i = 0; i < 10; ++i)
        s.disc(x + w * (0.04f + 0.1f * static_cast<float>(i)), y + 12, 26, 14, Rgba{150, 130, 90, 255});
    s.block(x + w * 0.02f, y + 16, w * 0.96f, h * 0.5f, concrete);
    s.windows(x + w * 0.06f, y + h * 0.22f, w * 0.88f, h * 0.2f, 8, 1, Rgba{120, 180, 220, 255});
    s.block(x + w * 0.32f, y + h * 0.55f, w * 0.36f, h * 0.22f, scaled(concrete, 0.9f));
    // The dome is a whole ellipse centred on the roof line of the upper storey and drawn over it,
    // so its lower half shows on the wall.
    s.disc(x + w * 0.5f, y + h * 0.77f, w * 0.12f + 3, h * 0.14f + 3, kInk);
    s.disc(x + w * 0.5f, y + h * 0.77f, w * 0.12f, h * 0.14f, Rgba{170, 180, 180, 255});
    // The mast ends exactly at the top of the rectangle, and the flag hangs from it over the last
    // 12 percent of the height.
    s.stroke(x + w * 0.86f, y + h * 0.55f, x + w * 0.86f, y + h, 5, Rgba{60, 60, 66, 255});
    s.poly({{x + w * 0.86f, y + h}, {x + w * 0.98f, y + h * 0.94f}, {x + w * 0.86f, y + h * 0.88f}},
           Rgba{210, 44, 40, 255}, 2);
    s.stroke(x + w * 0.14f, y + h * 0.55f, x + w * 0.14f, y + h * 0.72f, 6, Rgba{70, 74, 80, 255});
    s.disc(x + w * 0.14f, y + h * 0.78f, w * 0.06f, h * 0.08f, Rgba{210, 214, 220, 255});
}

void combatCentre(const Half& s, float x, float y, float w, float h) {
    const Rgba tin{112, 128, 100, 255};
    std::vector<std::pair<float, float>> roof{{x, y + h * 0.45f}};
    for (int i = 0; i <= 16; ++i) {
        // The angle runs from 0 to half a turn, and the minus before the cosine makes the arc go
        // from left to right. Step 0 gives the left end at 0.45 of the height, step 8 the crown at
        // the full height and step 16 the right end.
        const float a = kPi * static_cast<float>(i) / 16;
        roof.push_back({x + w * 0.5f - w * 0.5f * std::cos(a), y + h * 0.45f + h * 0.55f * std::sin(a)});
    }
    s.poly(roof, tin);
    // The ribs follow a sine over the width, which lies under the rounder roof curve, so they stay
    // inside it. At i = 2 the rib rises to 0.71 of the arch, where the roof is at 0.87; the two
    // meet at the middle rib.
    for (int i = 1; i < 8; ++i)
        s.stroke(x + w * static_cast<float>(i) / 8, y + h * 0.45f, x + w * static_cast<float>(i) / 8,
                 y + h * 0.45f + h * 0.55f * std::sin(kPi * static_cast<float>(i) / 8), 3, scaled(tin, 0.75f));
    // Drawn after the roof and a little higher than its base, so that it covers the arch's
    // straight lower edge.
    s.block(x, y, w, h * 0.46f, scaled(tin, 0.85f));
    s.rect(x + w * 0.35f, y, w * 0.3f, h * 0.4f, Rgba{44, 46, 40, 255});
    // The ring and ellipse calls take picture points, so the centre is converted here first. Radii
    // need no conversion.
    const Point centre = s.at(x + w * 0.5f, y + h * 0.72f);
    ring(s.canvas, centre, h * 0.16f, h * 0.11f, Rgba{220, 60, 50, 255});
    ellipse(s.canvas, centre, h * 0.05f, h * 0.05f, Rgba{220, 60, 50, 255});
}

void production(const Half& s, float x, float y, float w, float h) {
    const Rgba steel{90, 96, 110, 255};
    s.block(x, y, w * 0.62f, h * 0.6f, Rgba{150, 110, 70, 255});
    s.windows(x + w * 0.04f, y + h * 0.3f, w * 0.54f, h * 0.2f, 3, 1, Rgba{250, 200, 90, 255});
    s.poly({{x - 6, y + h * 0.6f}, {x + w * 0.62f + 6, y + h * 0.6f}, {x + w * 0.31f, y + h * 0.76f}},
           Rgba{120, 60, 46, 255});
    // The head frame: two legs, bracing and the wheel on top.
    s.stroke(x + w * 0.6f, y, x + w * 0.78f, y + h * 0.86f, 10, steel);
    s.stroke(x + w * 0.96f, y, x + w * 0.78f, y + h * 0.86f, 10, steel);
    for (int i = 1; i < 4; ++i) {
        // t is the share of the way up the legs. Both legs lean toward 0.78 of the width, so the
        // brace at t = 0.5 runs from 0.69 to 0.87 and each brace is shorter than the one below it.
        const float t = static_cast<float>(i) / 4;
        s.stroke(x + w * (0.6f + 0.18f * t), y + h * 0.86f * t, x + w * (0.96f - 0.18f * t), y + h * 0.86f * t, 5,
                 steel);
    }
    // The dark ring is wider on both sides than the gold one laid over it, which leaves an outline
    // inside and outside the wheel. The wheel's top is at 0.99 of the height, still within the
    // rectangle.
    ring(s.canvas, s.at(x + w * 0.78f, y + h * 0.86f), h * 0.13f, h * 0.09f, kInk);
    ring(s.canvas, s.at(x + w * 0.78f, y + h * 0.86f), h * 0.12f, h * 0.1f, Rgba{200, 170, 80, 255});
    s.stroke(x + w * 0.78f, y + h * 0.86f, x + w * 0.5f, y + h * 0.68f, 2, kInk);
    s.block(x + w * 0.1f, y, w * 0.2f, h * 0.12f, Rgba{90, 90, 96, 255});
    s.disc(x + w * 0.2f, y + h * 0.14f, w * 0.08f, h * 0.05f, Rgba{230, 190, 60, 255});
}

void weaponCentre(const Half& s, float x, float y, float w, float h) {
    const Rgba wall{96, 120, 150, 255};
    s.block(x, y, w, h * 0.6f, wall);
    for (int i = 0; i < 4; ++i) {
        const float tx = x + w * 0.25f * static_cast<float>(i);
        // Four triangles, each a quarter of the width, with the upright side on the right make a
        // sawtooth roof. The chimney is drawn later so that it stands in front of the last one.
        s.poly({{tx, y + h * 0.6f}, {tx + w * 0.25f, y + h * 0.6f}, {tx + w * 0.25f, y + h * 0.84f}},
               Rgba{70, 86, 110, 255});
    }
    s.block(x + w * 0.86f, y + h * 0.6f, w * 0.08f, h * 0.36f, Rgba{120, 110, 100, 255});
    // The smoke is centred just above the rectangle's top, so this building's picture reaches past
    // its rectangle.
    glow(s.canvas, s.at(x + w * 0.92f, y + h * 1.02f), w * 0.08f, h * 0.1f, Rgba{200, 200, 200, 150});
    s.windows(x + w * 0.04f, y + h * 0.34f, w * 0.9f, h * 0.2f, 7, 1, Rgba{250, 200, 90, 255});
    s.rect(x + w * 0.08f, y, w * 0.24f, h * 0.3f, Rgba{50, 56, 64, 255});
    // Set slightly below the base line and drawn last, so the cannon stands in front of the wall
    // and the windows.
    s.figure("cannon", Rgba{96, 104, 116, 255}, x + w * 0.38f, y - h * 0.02f, w * 0.58f, h * 0.34f);
}

void biochemicalCentre(const Half& s, float x, float y, float w, float h) {
    const Rgba white{220, 228, 224, 255};
    s.block(x, y, w, h * 0.48f, white);
    for (int i = 0; i < 3; ++i) {
        // Three tanks start at 0.04, 0.14 and 0.24 of the width and are 0.08 wide, which ends them
        // before the dome begins at 0.4. The coloured filling is inset by 3 units on each side.
        const float tx = x + w * (0.04f + 0.1f * static_cast<float>(i));
        s.block(tx, y + h * 0.48f, w * 0.08f, h * 0.3f, Rgba{160, 172, 170, 255});
        s.rect(tx + 3, y + h * 0.5f, w * 0.08f - 6, h * 0.18f, Rgba{120, 230, 90, 200});
    }
    std::vector<std::pair<float, float>> dome{{x + w * 0.4f, y + h * 0.48f}};
    for (int i = 0; i <= 16; ++i) {
        const float a = kPi * static_cast<float>(i) / 16;
        // The dome is centred at 0.66 of the width with a reach of 0.26, so it spans 0.4 to 0.92
        // and rises to 0.98 of the height.
        dome.push_back({x + w * 0.66f - w * 0.26f * std::cos(a), y + h * 0.48f + h * 0.5f * std::sin(a)});
    }
    s.poly(dome, Rgba{130, 210, 170, 255});
    // Laid over the finished dome so that it appears lit from within; the centre rib is drawn
    // afterwards to stay crisp.
    glow(s.canvas, s.at(x + w * 0.66f, y + h * 0.62f), w * 0.2f, h * 0.3f, Rgba{180, 255, 140, 170});
    s.stroke(x + w * 0.66f, y + h * 0.48f, x + w * 0.66f, y + h * 0.98f, 3, Rgba{90, 140, 120, 255});
    // Slanted warning stripes: each is 0.04 of the width wide and its upper edge is shifted right
    // by the same amount. The last one ends at 0.96. They have no outline, as ink would fill the
    // narrow gaps between them.
    for (int i = 0; i < 12; ++i)
        s.poly({{x + w * (0.08f * static_cast<float>(i)), y},
                {x + w * (0.08f * static_cast<float>(i) + 0.04f), y},
                {x + w * (0.08f * static_cast<float>(i) + 0.08f), y + h * 0.08f},
                {x + w * (0.08f * static_cast<float>(i) + 0.04f), y + h * 0.08f}},
               Rgba{240, 196, 40, 255}, 0);
    s.windows(x + w * 0.1f, y + h * 0.16f, w * 0.8f, h * 0.22f, 8, 1, Rgba{140, 220, 200, 255});
}

void competition(const Half& s, float x, float y, float w, float h) {
    const Rgba concrete{176, 170, 160, 255};
    s.block(x, y, w, h * 0.62f, concrete);
    // Three thin lines split the stand's front into four equal tiers.
    for (int i = 1; i < 4; ++i) s.rect(x, y + h * 0.62f * static_cast<float>(i) / 4, w, 3, scaled(concrete, 0.7f));
    for (int i = 0; i < 10; ++i)
        s.rect(x + w * (0.05f + 0.095f * static_cast<float>(i)), y + h * 0.66f * 0.25f, w * 0.04f, h * 0.1f,
               Rgba{60, 60, 70, 255});
    // A floodlight mast near each end. The lamp box is 28 units wide, centred on the mast, and its
    // top is level with the rectangle's.
    for (const float fx : {0.02f, 0.96f}) {
        s.stroke(x + w * fx, y + h * 0.62f, x + w * fx, y + h, 6, Rgba{80, 84, 90, 255});
        s.block(x + w * fx - 14, y + h * 0.9f, 28, h * 0.1f, Rgba{250, 240, 200, 255}, 2);
    }
    // The loop below takes one colour for each of its four flags, so the array and the loop's
    // limit must change together.
    static const Rgba flags[] = {{220, 60, 50, 255}, {60, 110, 210, 255}, {240, 196, 40, 255}, {70, 170, 90, 255}};
    for (int i = 0; i < 4; ++i) {
        const float fx = x + w * (0.22f + 0.19f * static_cast<float>(i));
        s.stroke(fx, y + h * 0.62f, fx, y + h * 0.98f, 3, kInk);
        s.poly({{fx, y + h * 0.98f}, {fx + 30, y + h * 0.92f}, {fx, y + h * 0.84f}}, flags[i], 1.5f);
    }
}

// The town's near layer: the ground in front with seven buildings; the sky above stays clear.
void townNear(Canvas& canvas, Rgba grass, int variant) {
    const Half s = halfOf(canvas, variant);
    // The level stretches are the building plots. The shop, for instance, covers x 585 to 965 at
    // height 235, on the stretch from 575 to 985. When a plot is moved or raised, the matching
    // call below and the tree heights have to follow.
    ground(s,
           {{-2, 121},
            {540, 121},
            {575, 235},
            {985, 235},
            {1000, 130},
            {1610, 130},
            {1632, 247},
            {2160, 247},
            {2230, 270},
            {2430, 270},
            {2462, 523},
            {3200, 523}},
           grass, Rgba{120, 92, 64, 255});
    // Drawn before the buildings, so a crown that reaches over a plot ends up behind the wall.
    for (const float tx : {40.0f, 520.0f, 995.0f, 1600.0f, 2190.0f})
        tree(s, tx, tx < 560 ? 121 : tx < 1000 ? 235 : tx < 1620 ? 130 : 247, 90, scaled(grass, 0.7f));
    achievementHall(s, 125, 121, 365, 385);
    shop(s, 585, 235, 380, 520);
    commandCentre(s, 1012, 130, 577, 300);
    combatCentre(s, 1643, 247, 498, 233);
    biochemicalCentre(s, 2475, 523, 594, 272);
    // Comes last because it overlaps the plot above it: its roof reaches 544, while the building
    // drawn before it stands on 523 and begins at x = 2475.
    weaponCentre(s, 2302, 270, 428, 274);
}

// The middle layer: hills behind the near ground with the championship arena and the mine.
void townMiddle(Canvas& canvas, Rgba grass, int variant) {
    const Half s = halfOf(canvas, variant);
    // Mixing in a bluish grey makes these hills look farther away than the near layer, while they
    // still follow its grass colour.
    const Rgba hills = mix(grass, Rgba{110, 140, 160, 255}, 0.35f);
    ground(s,
           {{-2, 300},
            {380, 360},
            {760, 420},
            {1040, 496},
            {1700, 496},
            {1820, 440},
            {1930, 511},
            {2310, 511},
            {2460, 420},
            {2700, 360}},
           hills, scaled(hills, 0.7f));
    for (int i = 0; i < 14; ++i) {
        const float tx = 60 + 190 * static_cast<float>(i);
        // Leaves the two level plots free for the arena and the mine.
        if ((tx > 1040 && tx < 1700) || (tx > 1930 && tx < 2310)) continue;
        // The formulas roughly follow the profile's first slopes: at x = 250 the foot is at 337.5,
        // where the ground is at about 340. They don't read the profile, so a change there has to
        // be repeated here.
        tree(s, tx, tx < 380 ? 300 + tx * 0.15f : tx < 1040 ? 360 + (tx - 380) * 0.18f : 440, 70, scaled(hills, 0.75f));
    }
    competition(s, 1073, 496, 600, 170);
    production(s, 1947, 511, 345, 256);
}

// The far layer: sky, sun and clouds over two ranges of mountains; opaque.
void townFar(Canvas& canvas, Rgba color, int variant) {
    const Half s = halfOf(canvas, variant);
    const int h = canvas.height();
    // The gradient fills the entire picture, which is what makes this layer opaque. The sun, the
    // clouds and the ridges are then laid over it in order of distance.
    verticalGradient(canvas, 0, h, Rgba{80, 140, 210, 255}, Rgba{206, 226, 236, 255});
    glow(canvas, s.at(1800, 600), 200, 200, Rgba{255, 250, 220, 180});
    s.disc(1800, 600, 40, 40, Rgba{255, 252, 236, 255});
    for (int i = 0; i < 9; ++i) {
        const float cx = 120 + 290 * static_cast<float>(i) + 80 * noise(i + 30), cy = 520 + 150 * noise(i + 20);
        // Five soft spots, 44 units apart and centred on the cloud's middle, merge into one cloud.
        // The index i * 5 + puff gives every puff of the nine clouds a number of its own.
        for (int puff = 0; puff < 5; ++puff)
            glow(canvas, s.at(cx + 44 * static_cast<float>(puff - 2), cy + 30 * noise(i * 5 + puff)), 80, 46,
                 Rgba{255, 255, 255, 200});
    }
    // Ridges: a walk of small steps, so that the crests look weathered rather than drawn.
    auto range = [&](float base, float amplitude, int seed, Rgba tone) {
        // The ridge is closed below the picture at both ends, so the tone fills everything under
        // the crest.
        std::vector<std::pair<float, float>> points{{-10, -10}};
        float height = 0.5f;
        for (int i = 0; i <= 64; ++i) {
            height += (noise(seed + i) - 0.5f) * 0.5f;
            // A step past a limit is mirrored back: 1.1 becomes 0.9 and -0.2 becomes 0.2. Clamping
            // would instead leave flat stretches at the limits.
            height = height > 1 ? 2 - height : height < 0 ? -height : height;  // bounced off the limits
            points.push_back({-10 + 2600 * static_cast<float>(i) / 64, base + amplitude * height});
        }
        points.push_back({2600, -10});
        s.poly(points, tone, 0);
    };
    // Farthest first, each nearer range lower than the last. A ridge reads 65 noise values from
    // its seed on, so seeds 10, 140 and 270 keep the three ranges from sharing a shape; new seeds
    // need the same distance.
    range(330, 170, 10, Rgba{150, 164, 194, 255});
    range(250, 130, 140, Rgba{110, 132, 152, 255});
    range(150, 80, 270, mix(color, Rgba{100, 120, 130, 255}, 0.5f));
}

// The campaign map: land and sea seen from above, roads, and the grid of 26 by 20 cubes.
float terrainHeight(float x, float y) {
    // Folds the cell and the octave into one noise index. The large factors keep neighbouring
    // cells and the octaves apart.
    auto lattice = [](int ix, int iy, int octave) { return noise(ix * 7919 + iy * 104729 + octave * 15485863); };
    // Adds four layers of smoothed noise. Their weights are 0.55, 0.275, 0.1375 and about 0.069,
    // and each layer's cells are 2.1 times smaller than those before, starting at 420 units.
    float total = 0, amplitude = 0.55f, scale = 1.0f / 420;
    for (int octave = 0; octave < 4; ++octave) {
        const float fx = x * scale, fy = y * scale;
        // Rounded down rather than cut off, so that the remainder stays between 0 and 1 for
        // negative positions too.
        const int ix = static_cast<int>(std::floor(fx)), iy = static_cast<int>(std::floor(fy));
        const float tx = fx - static_cast<float>(ix), ty = fy - static_cast<float>(iy);
        // Eases the blend so that its slope is 0 at the cell borders, which hides the grid: a
        // quarter of the way across gives 0.156 instead of 0.25.
        const float sx = tx * tx * (3 - 2 * tx), sy = ty * ty * (3 - 2 * ty);
        const float top = lattice(ix, iy, octave) + (lattice(ix + 1, iy, octave) - lattice(ix, iy, octave)) * sx;
        const float bottom =
            lattice(ix, iy + 1, octave) + (lattice(ix + 1, iy + 1, octave) - lattice(ix, iy + 1, octave)) * sx;
        total += amplitude * (top + (bottom - top) * sy);
        amplitude *= 0.5f, scale *= 2.1f;
    }
    // Sea along the left edge, mountains toward the top right.
    return total + 0.12f * (x / 2600.0f) + 0.06f * (1 - y / 2000.0f) - 0.04f;
}

Rgba terrainColor(float height, float shade) {
    // The divisors are the widths of the bands, such as 0.245 for 0.355 to 0.6, so a moved limit
    // needs its divisor changed as well. A height of 0.4775 lies halfway and gets the middle
    // green. Only the water needs a clamp, because heights may fall below 0.
    Rgba c;
    if (height < 0.34f)
        c = mix(Rgba{30, 70, 120, 255}, Rgba{60, 120, 170, 255}, std::clamp(height / 0.34f, 0.0f, 1.0f));
    else if (height < 0.355f)
        c = Rgba{214, 198, 140, 255};
    else if (height < 0.6f)
        c = mix(Rgba{110, 160, 80, 255}, Rgba{70, 120, 60, 255}, (height - 0.355f) / 0.245f);
    else if (height < 0.75f)
        c = mix(Rgba{120, 110, 90, 255}, Rgba{150, 140, 130, 255}, (height - 0.6f) / 0.15f);
    else
        c = Rgba{218, 224, 232, 255};
    // Water keeps its plain colour. On land the slope's shade may change the brightness by at most
    // 30 percent either way.
    return height < 0.34f ? c : scaled(c, std::clamp(1 + shade, 0.7f, 1.3f));
}

void campaignMap(Canvas& canvas, Rgba, int variant) {
    // Halves 1 and 2 side by side, without an overlap.
    const float left = static_cast<float>(std::max(0, variant - 1) * canvas.width());
    const int w = canvas.width(), h = canvas.height(), step = 4;
    // The terrain is sampled at every fourth pixel and blended between, which saves most of the
    // noise calls. The two extra columns and rows give the last pixels a right and a lower
    // neighbour: at a width of 1283, x = 1282 reads columns 320 and 321 of 322.
    const int cols = w / step + 2, rows = h / step + 2;
    std::vector<float> heights(static_cast<size_t>(cols) * rows);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c)
            heights[static_cast<size_t>(r) * cols + c] =
                terrainHeight(left + static_cast<float>(c * step), static_cast<float>(r * step));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int c = x / step, r = y / step;
            const float tx = static_cast<float>(x % step) / step, ty = static_cast<float>(y % step) / step;
            auto at = [&](int cc, int rr) { return heights[static_cast<size_t>(rr) * cols + cc]; };
            const float top = at(c, r) + (at(c + 1, r) - at(c, r)) * tx;
            const float bottom = at(c, r + 1) + (at(c + 1, r + 1) - at(c, r + 1)) * tx;
            const float height = top + (bottom - top) * ty;
            // Compares opposite corners of the cell. Ground that falls toward the lower right is
            // lightened: a drop of 0.01 gives 0.18, a brightness factor of 1.18.
            const float shade = (at(c, r) - at(c + 1, r + 1)) * 18;
            canvas.blend(x, y, terrainColor(height, shade));
        }
    // Roads joining towns on land.
    std::vector<Point> towns;
    for (int i = 0; i < 40; ++i) {
        // Towns are placed in the coordinates of the whole map and shifted only when drawn, so
        // both halves agree on them and on the roads that cross the seam.
        const float tx = 100 + 2400 * noise(i + 3000), ty = 100 + 1800 * noise(i + 4000);
        // The lower limit lies above the beach, which ends at 0.355, and the upper one just past
        // the grass, so towns avoid water and high mountains.
        if (terrainHeight(tx, ty) > 0.38f && terrainHeight(tx, ty) < 0.62f) towns.push_back({tx, ty});
    }
    // Each town's road leads to its nearest neighbour.
    for (size_t i = 0; i < towns.size(); ++i) {
        // With a single town the search finds no other and the road shrinks to a point. Two towns
        // that are each other's nearest have their road drawn twice, and as the colours are
        // translucent it comes out stronger.
        size_t nearest = i;
        float best = 1e12f;
        for (size_t j = 0; j < towns.size(); ++j) {
            const float dx = towns[j].x - towns[i].x, dy = towns[j].y - towns[i].y, d = dx * dx + dy * dy;
            if (j != i && d < best) best = d, nearest = j;
        }
        const Point a{towns[i].x - left, towns[i].y}, b{towns[nearest].x - left, towns[nearest].y};
        line(canvas, a, b, 8, Rgba{60, 46, 30, 160});
        line(canvas, a, b, 5, Rgba{190, 160, 110, 230});
    }
    for (const Point& t : towns) {
        // Drawn after all the roads, so that roads end under the houses. The dark rectangle is 2
        // pixels larger on each side, and the last fill is the roof over the upper part.
        canvas.fillRect(static_cast<int>(t.x - left) - 12, static_cast<int>(t.y) - 10, 24, 20, kInk);
        canvas.fillRect(static_cast<int>(t.x - left) - 10, static_cast<int>(t.y) - 8, 20, 16, Rgba{200, 180, 150, 255});
        canvas.fillRect(static_cast<int>(t.x - left) - 10, static_cast<int>(t.y) - 8, 20, 6, Rgba{170, 70, 56, 255});
    }
    // The cubes: a faint grid every 100 units.
    for (int gx = 0; gx <= w; gx += 100) canvas.fillRect(gx - static_cast<int>(left) % 100, 0, 2, h, Rgba{0, 0, 0, 46});
    for (int gy = 0; gy < h; gy += 100) canvas.fillRect(0, gy, w, 2, Rgba{0, 0, 0, 46});
}

// The mine: the ground cut open, with its shaft, galleries, rails and veins of ore.
void mine(Canvas& canvas, Rgba color, int) {
    Frame f{canvas};
    const int w = canvas.width(), h = canvas.height();
    verticalGradient(canvas, 0, h * 14 / 100, Rgba{110, 160, 210, 255}, Rgba{190, 214, 226, 255});
    static const Rgba strata[] = {{120, 90, 60, 255}, {100, 76, 54, 255}, {86, 66, 50, 255}, {70, 56, 46, 255}};
    for (int band = 0; band < 4; ++band) {
        // Every layer is filled from its wavy top, at 0.14, 0.34, 0.54 and 0.74 of the height,
        // down to the bottom edge, and the next one covers its lower part. The layers therefore
        // have to be drawn from the top down.
        const float top = 0.14f + 0.2f * static_cast<float>(band);
        for (int x = 0; x < w; ++x) {
            const int y0 = static_cast<int>(
                f.h() * (top + 0.015f * std::sin(static_cast<float>(x) * 0.01f + static_cast<float>(band))));
            canvas.fillRect(x, y0, 1, h - y0, mix(strata[band], color, 0.15f));
        }
    }
    canvas.fillRect(0, h * 14 / 100 - 6, w, 10, Rgba{90, 150, 70, 255});
    for (int i = 0; i < 220; ++i)
        ellipse(canvas, {noise(i) * f.w(), f.h() * (0.18f + 0.8f * noise(i + 300))}, 3 + 6 * noise(i + 600),
                2 + 4 * noise(i + 700), Rgba{0, 0, 0, 40});
    // Ore: gems and nuggets bedded in the rock.
    for (int i = 0; i < 18; ++i) {
        // Sizes are given for a picture 720 high and scaled with the height. The gem's own size is
        // taken off the range for x to leave room at the right edge.
        const int size = static_cast<int>((18 + 14 * noise(i + 70)) * f.h() / 720);
        const int x = static_cast<int>(noise(i + 50) * (f.w() - size)),
                  y = static_cast<int>(f.h() * (0.25f + 0.7f * noise(i + 60)));
        pasteFigure(canvas, "gem", i % 3 == 0 ? Rgba{90, 180, 240, 255} : Rgba{240, 196, 60, 255}, x, y, size, size);
    }
    // The shaft with its cage, and three galleries with rails and props, sized for a 1280 by 720
    // picture and scaled to this one.
    const float k = f.h() / 720;
    auto u = [k](float v) { return static_cast<int>(v * k); };
    // The dark shaft is 4 units wider on either side but has the same top and height, so only its
    // sides get an outline.
    canvas.fillRect(w / 8 - u(4), h * 10 / 100, u(88), h * 86 / 100, kInk);
    canvas.fillRect(w / 8, h * 10 / 100, u(80), h * 86 / 100, Rgba{40, 34, 30, 255});
    canvas.fillRect(w / 8 + u(10), h * 40 / 100, u(60), u(70), Rgba{150, 150, 160, 255});
    // Hangs from the shaft's top to 40 percent of the height, where the cage begins. Starting 38
    // units in with a width of 4 centres it in the 80 unit shaft.
    canvas.fillRect(w / 8 + u(38), h * 10 / 100, std::max(1, u(4)), h * 30 / 100, Rgba{30, 30, 30, 255});
    for (int g = 0; g < 3; ++g) {
        // Each gallery starts at the shaft's right wall and is 140 units shorter than the one
        // above. At 1280 by 720 they begin at x = 240, end at 1220, 1080 and 940, and have their
        // tops at y = 244, 403 and 561.
        const int y = h * (34 + 22 * g) / 100, left = w / 8 + u(80), right = w - u(60) - u(140) * g;
        canvas.fillRoundRect(left, y - u(4), right - left + u(4), u(78), u(20), kInk);
        canvas.fillRoundRect(left, y, right - left, u(70), u(18), Rgba{44, 36, 32, 255});
        canvas.fillRect(left, y + u(62), right - left, std::max(1, u(3)), Rgba{150, 150, 150, 255});
        // The minimum step of 8 matters in tiny pictures, where u(140) could become 0 and the loop
        // would never end.
        for (int px = left + u(60); px < right - u(20); px += std::max(8, u(140))) {
            canvas.fillRect(px, y, std::max(2, u(8)), u(70), Rgba{130, 92, 56, 255});
            // The crossbeam is 36 units wide and starts 14 to the left of the 8 unit post, which
            // centres it on the post.
            canvas.fillRect(px - u(14), y, u(36), std::max(2, u(8)), Rgba{130, 92, 56, 255});
            glow(canvas, {static_cast<float>(px + u(4)), static_cast<float>(y + u(16))}, 30 * k, 24 * k,
                 Rgba{255, 200, 90, 160});
        }
        pasteFigure(canvas, "crate", Rgba{140, 100, 60, 255}, right - u(110), y + u(14), u(50), u(50));
    }
    // The head frame over the shaft at the surface.
    line(canvas, f.at(0.08f, 0.14f), f.at(0.156f, 0.02f), 8 * k, Rgba{80, 86, 96, 255});
    line(canvas, f.at(0.23f, 0.14f), f.at(0.156f, 0.02f), 8 * k, Rgba{80, 86, 96, 255});
    ring(canvas, f.at(0.156f, 0.03f), 16 * k, 10 * k, Rgba{200, 170, 80, 255});
}

// A menu backdrop: steel plates in the colour, darker toward the edges; opaque.
void backdrop(Canvas& canvas, Rgba color, int) {
    const int w = canvas.width(), h = canvas.height();
    verticalGradient(canvas, 0, h, scaled(color, 0.95f), scaled(color, 0.45f));
    // The minimums keep the plates recognisable and the loop steps above 0 in very small pictures.
    const int pw = std::max(40, w / 8), ph = std::max(30, h / 6);
    for (int y = 0; y < h; y += ph)
        for (int x = (y / ph) % 2 == 0 ? 0 : -pw / 2; x < w; x += pw) {
            canvas.strokeRect(x, y, pw, ph, 2, Rgba{0, 0, 0, 60});
            canvas.fillRect(x + 2, y + 2, pw - 4, 2, Rgba{255, 255, 255, 20});
            for (const auto& [rx, ry] : {std::pair{x + 8, y + 8}, std::pair{x + pw - 12, y + 8},
                                         std::pair{x + 8, y + ph - 12}, std::pair{x + pw - 12, y + ph - 12}})
                canvas.fillEllipse(rx, ry, 4, 4, Rgba{255, 255, 255, 40});
        }
    // A light from above the middle, falling off toward the edges.
    glow(canvas, {w * 0.5f, h * 0.1f}, w * 0.55f, h * 0.7f, Rgba{255, 250, 230, 46});
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // dx and dy run from -1 to 1 across the picture. The middle stays untouched up to a
            // squared distance of 0.4; the middle of an edge has 1 and gets alpha 48, and a corner
            // has 2 and gets the full 130.
            const float dx = (static_cast<float>(x) / w - 0.5f) * 2, dy = (static_cast<float>(y) / h - 0.5f) * 2;
            const float d = std::clamp((dx * dx + dy * dy - 0.4f) / 1.6f, 0.0f, 1.0f);
            if (d > 0) canvas.blend(x, y, Rgba{0, 0, 0, static_cast<uint8_t>(d * 130)});
        }
}

// Poster and card art: a burst of rays on the colour inside a gold frame; the thing it offers
// is laid over it (the manifest's icon). Opaque.
void poster(Canvas& canvas, Rgba color, int) {
    Frame f{canvas};
    const int w = canvas.width(), h = canvas.height();
    verticalGradient(canvas, 0, h, scaled(color, 1.2f), scaled(color, 0.45f));
    const Point centre = f.at(0.5f, 0.5f);
    for (int i = 0; i < 16; ++i) {
        // Sixteen rays, an eighth of pi apart, go once around the circle. Each is 0.16 radians
        // wide, less than half the spacing, so the ground shows between them. The reach is the
        // full width, which takes the sideways rays past the edges.
        const float a = static_cast<float>(i) * kPi / 8, reach = f.w();
        polygon(canvas,
                {centre,
                 {centre.x + reach * std::cos(a - 0.08f), centre.y + reach * std::sin(a - 0.08f)},
                 {centre.x + reach * std::cos(a + 0.08f), centre.y + reach * std::sin(a + 0.08f)}},
                Rgba{255, 255, 255, 26});
    }
    glow(canvas, centre, f.h() * 0.6f, f.h() * 0.5f, Rgba{255, 250, 220, 120});
    // The frame comes after the rays and the glow to cover them at the border. The gold band
    // starts where the 4 pixel dark one ends.
    canvas.strokeRect(0, 0, w, h, 4, kInk);
    canvas.strokeRect(4, 4, w - 8, h - 8, 3, Rgba{226, 176, 64, 255});
}

// A bomber seen from the side, flying right.
void bomber(Canvas& canvas, Rgba color, int) {
    Frame f{canvas};
    // Positions are shares of the picture, with y counted from the top, unlike the town's scene
    // units. The tail goes first so that the body covers its root, and the near wing comes after
    // the body to lie in front of it.
    polygon(canvas, {f.at(0.02f, 0.2f), f.at(0.14f, 0.2f), f.at(0.24f, 0.5f), f.at(0.08f, 0.5f)}, kInk);
    polygon(canvas, {f.at(0.04f, 0.24f), f.at(0.13f, 0.24f), f.at(0.22f, 0.48f), f.at(0.09f, 0.48f)}, color);
    ellipse(canvas, f.at(0.5f, 0.55f), f.w() * 0.46f, f.h() * 0.17f, kInk);
    ellipse(canvas, f.at(0.5f, 0.55f), f.w() * 0.44f, f.h() * 0.14f, color);
    ellipse(canvas, f.at(0.5f, 0.5f), f.w() * 0.4f, f.h() * 0.06f, scaled(color, 1.3f));
    polygon(canvas, {f.at(0.38f, 0.58f), f.at(0.62f, 0.58f), f.at(0.5f, 0.94f), f.at(0.36f, 0.94f)}, kInk);
    polygon(canvas, {f.at(0.4f, 0.6f), f.at(0.6f, 0.6f), f.at(0.49f, 0.9f), f.at(0.38f, 0.9f)}, scaled(color, 0.8f));
    ellipse(canvas, f.at(0.82f, 0.46f), f.w() * 0.05f, f.h() * 0.07f, Rgba{160, 210, 240, 255});
    line(canvas, f.at(0.97f, 0.3f), f.at(0.97f, 0.8f), 3, Rgba{60, 60, 60, 200});
}

// A small rocket flying right, a flame behind it.
void rocket(Canvas& canvas, Rgba color, int) {
    Frame f{canvas};
    // The flame goes first so that the rocket's body hides its front part.
    glow(canvas, f.at(0.18f, 0.5f), f.w() * 0.2f, f.h() * 0.2f, Rgba{255, 160, 40, 230});
    polygon(canvas, {f.at(0.2f, 0.36f), f.at(0.7f, 0.36f), f.at(0.96f, 0.5f), f.at(0.7f, 0.64f), f.at(0.2f, 0.64f)},
            kInk);
    polygon(canvas, {f.at(0.23f, 0.4f), f.at(0.7f, 0.4f), f.at(0.9f, 0.5f), f.at(0.7f, 0.6f), f.at(0.23f, 0.6f)},
            color);
    polygon(canvas, {f.at(0.2f, 0.26f), f.at(0.34f, 0.4f), f.at(0.34f, 0.6f), f.at(0.2f, 0.74f)}, scaled(color, 0.6f));
}

// A muzzle flash: a cone of fire opening to the right.
void muzzle(Canvas& canvas, Rgba color, int) {
    Frame f{canvas};
    // From the soft glow to the core each layer is smaller and less transparent. The core has a
    // fixed pale yellow, so the colour passed in only tints the outer fire.
    glow(canvas, f.at(0.4f, 0.5f), f.w() * 0.45f, f.h() * 0.5f, withAlpha(color, 200));
    polygon(canvas, {f.at(0.02f, 0.5f), f.at(0.7f, 0.1f), f.at(0.98f, 0.5f), f.at(0.7f, 0.9f)}, withAlpha(color, 220));
    polygon(canvas, {f.at(0.05f, 0.5f), f.at(0.5f, 0.3f), f.at(0.7f, 0.5f), f.at(0.5f, 0.7f)},
            Rgba{255, 250, 200, 255});
}

// A hot-air balloon: a striped envelope over a basket.
void balloon(Canvas& canvas, Rgba color, int) {
    Frame f{canvas};
    ellipse(canvas, f.at(0.5f, 0.36f), f.w() * 0.46f, f.h() * 0.34f, kInk);
    ellipse(canvas, f.at(0.5f, 0.36f), f.w() * 0.43f, f.h() * 0.32f, color);
    for (const float x : {0.3f, 0.7f})
        ellipse(canvas, f.at(x, 0.36f), f.w() * 0.07f, f.h() * 0.3f, scaled(color, 1.35f));
    ellipse(canvas, f.at(0.5f, 0.36f), f.w() * 0.07f, f.h() * 0.32f, Rgba{245, 240, 230, 255});
    for (const float x : {0.36f, 0.64f})
        line(canvas, f.at(x, 0.66f), f.at(x + (x < 0.5f ? 0.04f : -0.04f), 0.84f), 2, kInk);
    f.fillRect(0.38f, 0.82f, 0.24f, 0.14f, kInk);
    f.fillRect(0.4f, 0.83f, 0.2f, 0.12f, Rgba{160, 110, 60, 255});
}

// The barbed barricade: wooden trestles and coils of wire between them.
void barbedWire(Canvas& canvas, Rgba color, int) {
    Frame f{canvas};
    for (const float x : {0.12f, 0.5f, 0.88f}) {
        // Both dark bars come before both coloured ones, so that no outline cuts through the wood
        // where the bars cross.
        line(canvas, f.at(x - 0.08f, 0.98f), f.at(x + 0.08f, 0.3f), f.w() * 0.025f, kInk);
        line(canvas, f.at(x + 0.08f, 0.98f), f.at(x - 0.08f, 0.3f), f.w() * 0.025f, kInk);
        line(canvas, f.at(x - 0.08f, 0.98f), f.at(x + 0.08f, 0.3f), f.w() * 0.018f, color);
        line(canvas, f.at(x + 0.08f, 0.98f), f.at(x - 0.08f, 0.3f), f.w() * 0.018f, scaled(color, 0.8f));
    }
    for (int i = 0; i < 14; ++i) {
        const Point centre = f.at(0.05f + 0.065f * static_cast<float>(i), 0.56f);
        // The wire stays 2.5 pixels thick at any picture size. The rings are spaced by the width
        // but sized by the height, so how far they overlap depends on the picture's proportions.
        ring(canvas, centre, f.h() * 0.2f, f.h() * 0.2f - 2.5f, Rgba{70, 74, 80, 255});
    }
    // Short slanted barbs along the coils' upper part, with every second one set 0.02 of the
    // height lower.
    for (int i = 0; i < 60; ++i)
        line(canvas, f.at(0.02f + 0.016f * static_cast<float>(i), 0.36f + (i % 2) * 0.02f),
             f.at(0.03f + 0.016f * static_cast<float>(i), 0.33f + (i % 2) * 0.02f), 2, Rgba{200, 204, 210, 255});
}

using Painter = std::function<void(Canvas&, Rgba, int)>;

// The names are what callers ask for, so a new painter can be reached only after it has been
// entered here. The table is built on the first call and then shared by both functions below.
const std::map<std::string, Painter>& painters() {
    static const std::map<std::string, Painter> table = {
        {"town_near", townNear}, {"town_middle", townMiddle}, {"town_far", townFar}, {"campaign_map", campaignMap},
        {"mine", mine},          {"backdrop", backdrop},      {"poster", poster},    {"bomber", bomber},
        {"rocket", rocket},      {"muzzle", muzzle},          {"balloon", balloon},  {"barbed_wire", barbedWire},
    };
    return table;
}

}  // namespace

bool isSceneryFigure(const std::string& figure) { return painters().count(figure) != 0; }

bool drawSceneryFigure(Canvas& canvas, const std::string& figure, Rgba color, int variant) {
    // An unknown name returns false with the canvas untouched, so the caller can try elsewhere.
    // The variant matters only to the town layers, which count their halves from 0, and to the
    // campaign map, which counts them from 1; the other painters ignore it.
    auto it = painters().find(figure);
    if (it == painters().end()) return false;
    it->second(canvas, color, variant);
    return true;
}

}  // namespace assetgen
