#include "tools/assetgen/MenuFigures.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <numbers>
#include <vector>

#include "tools/assetgen/FigureDrawing.h"
#include "tools/assetgen/Figures.h"

namespace assetgen {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

int px(float value) { return static_cast<int>(std::lround(value)); }

// Every column from its top (topOf(x)) down to the bottom edge, blended from one colour there to
// the other at the edge.
void groundColumns(Canvas& canvas, const std::function<int(int)>& topOf, Rgba top, Rgba bottom) {
    const int h = canvas.height();
    for (int x = 0; x < canvas.width(); ++x) {
        const int start = topOf(x);
        for (int y = std::max(0, start); y < h; ++y) {
            const float t = static_cast<float>(y - start) / static_cast<float>(std::max(1, h - start));
            canvas.blend(x, y, mix(top, bottom, t));
        }
    }
}

// The title screen's sky at dusk: night above, the glow of the horizon below, stars, a moon and
// a few clouds. The colour is the horizon's.
void duskSky(Frame f, Rgba c) {
    Canvas& canvas = f.canvas;
    const int h = canvas.height();
    verticalGradient(canvas, 0, h * 55 / 100, Rgba{14, 16, 40, 255}, Rgba{64, 44, 88, 255});
    verticalGradient(canvas, h * 55 / 100, h, Rgba{64, 44, 88, 255}, c);
    for (int i = 0; i < 120; ++i) {
        const int x = px(noise(i) * f.w()), y = px(noise(i + 500) * f.h() * 0.5f);
        const int size = noise(i + 900) > 0.85f ? 2 : 1;
        canvas.fillRect(x, y, size, size, Rgba{255, 255, 240, static_cast<uint8_t>(120 + noise(i + 1300) * 135)});
    }
    const Point moon = f.at(0.2f, 0.22f);
    const float r = f.h() * 0.055f;
    glow(canvas, moon, r * 3.2f, r * 3.2f, Rgba{250, 240, 210, 90});
    ellipse(canvas, moon, r, r, Rgba{244, 238, 218, 255});
    ellipse(canvas, {moon.x - r * 0.3f, moon.y - r * 0.2f}, r * 0.22f, r * 0.2f, Rgba{214, 206, 186, 255});
    ellipse(canvas, {moon.x + r * 0.35f, moon.y + r * 0.3f}, r * 0.16f, r * 0.14f, Rgba{218, 210, 190, 255});
    for (int i = 0; i < 7; ++i) {
        const Point centre = f.at(0.08f + 0.14f * static_cast<float>(i), 0.3f + 0.25f * noise(i + 40));
        glow(canvas, centre, f.w() * (0.1f + 0.06f * noise(i + 60)), f.h() * 0.035f, Rgba{40, 28, 60, 150});
    }
}

// A ruined city against the sky: blocks of varied height, broken tops, masts and a few lit
// windows. Transparent above the roofs.
void ruinedSkyline(Frame f, Rgba c) {
    Canvas& canvas = f.canvas;
    const int w = canvas.width(), h = canvas.height();
    int x = -20;
    for (int i = 0; x < w; ++i) {
        const int width = 50 + px(noise(i) * 90);
        const int height = px(f.h() * (0.16f + 0.3f * noise(i + 100)));
        const int top = h - height;
        const Rgba tone = scaled(c, 0.8f + 0.4f * noise(i + 200));
        canvas.fillRect(x, top, width, height, tone);
        if (noise(i + 300) < 0.35f) {
            // A broken top: a jagged crown of fallen walls.
            const float fx = static_cast<float>(x), fw = static_cast<float>(width), ft = static_cast<float>(top);
            polygon(canvas,
                    {{fx, ft},
                     {fx + fw * 0.2f, ft - 18},
                     {fx + fw * 0.35f, ft - 6},
                     {fx + fw * 0.55f, ft - 30},
                     {fx + fw * 0.7f, ft - 10},
                     {fx + fw, ft}},
                    tone);
        } else if (noise(i + 400) < 0.3f) {
            line(canvas, {static_cast<float>(x + width / 2), static_cast<float>(top)},
                 {static_cast<float>(x + width / 2), static_cast<float>(top - 40)}, 3, tone);
        }
        for (int wy = top + 14; wy < h - 10; wy += 24) {
            for (int wx = x + 8; wx < x + width - 10; wx += 18) {
                if (noise(wx * 31 + wy * 17) < 0.1f) canvas.fillRect(wx, wy, 7, 9, Rgba{250, 196, 90, 210});
            }
        }
        x += width + px(noise(i + 600) * 14);
    }
}

// The middle distance: a dark rise of ground with the horde coming over it from the right.
void hordeOnTheRise(Frame f, Rgba c) {
    Canvas& canvas = f.canvas;
    auto ridge = [&f](float x) {
        const float t = x / f.w();
        return f.h() * (0.68f + 0.025f * std::sin(t * kPi * 3.0f) + 0.015f * std::sin(t * kPi * 8.6f + 1.0f));
    };
    groundColumns(
        canvas, [&](int x) { return px(ridge(static_cast<float>(x))); }, scaled(c, 1.1f), scaled(c, 0.55f));
    const char* kinds[] = {"humanoid", "brute", "humanoid", "dog", "humanoid", "brute"};
    for (int i = 0; i < 12; ++i) {
        const float along = 0.38f + 0.58f * static_cast<float>(i) / 11.0f + 0.02f * noise(i + 70);
        const float height = f.h() * (0.08f + 0.07f * noise(i + 80));
        const bool dog = std::string(kinds[i % 6]) == "dog";
        const int fw = px(height * (dog ? 1.5f : 0.65f)), fh = px(dog ? height * 0.6f : height);
        const float cx = along * f.w();
        pasteFigure(canvas, kinds[i % 6], Rgba{34, 36, 30, 255}, px(cx - fw / 2.0f), px(ridge(cx)) - fh + 6, fw, fh);
    }
}

// The foreground: the defenders' wall at the left with a cannon on it, a barricade, sandbags and
// the ground along the bottom edge. The colour is the stone's.
void rampart(Frame f, Rgba c) {
    Canvas& canvas = f.canvas;
    const int w = canvas.width(), h = canvas.height();
    const int groundTop = h * 84 / 100;
    const int wallRight = w * 22 / 100, wallTop = h * 44 / 100;
    // Wall: bricks on mortar, merlons along the top.
    brickWall(canvas, 0, wallTop, wallRight, groundTop - wallTop + 10, 56, 28, 2, c,
              [](int row, int x) { return 0.8f + 0.35f * noise(row * 41 + x); });
    for (int x = 0; x < wallRight - 10; x += 70) canvas.fillRect(x, wallTop - 34, 42, 36, scaled(c, 0.95f));
    canvas.fillRect(wallRight - 8, wallTop - 34, 8, groundTop - wallTop + 44, scaled(c, 0.6f));
    // The cannon on the wall, aiming at the field.
    pasteFigure(canvas, "cannon", Rgba{92, 100, 112, 255}, wallRight - 170, wallTop - 120, 240, 140);
    // Ground.
    groundColumns(
        canvas, [&](int x) { return groundTop + px(6 * std::sin(static_cast<float>(x) * 0.013f) + 4 * noise(x / 9)); },
        Rgba{76, 60, 44, 255}, Rgba{28, 22, 18, 255});
    // Sandbags at the foot of the wall and a spiked barricade in front of it.
    for (int i = 0; i < 7; ++i) {
        const float bx = static_cast<float>(wallRight) + 18 + 34 * static_cast<float>(i % 4);
        const float by = static_cast<float>(groundTop) - 10 - 22 * static_cast<float>(i / 4);
        ellipse(canvas, {bx, by}, 22, 13, Rgba{96, 82, 56, 255});
        ellipse(canvas, {bx, by - 3}, 19, 9, Rgba{150, 128, 88, 255});
    }
    const Rgba wood{96, 64, 38, 255};
    const float bx = f.w() * 0.36f, by = static_cast<float>(groundTop) + 4;
    line(canvas, {bx - 60, by}, {bx + 40, by - 90}, 14, wood);
    line(canvas, {bx + 60, by}, {bx - 40, by - 90}, 14, wood);
    line(canvas, {bx - 80, by - 40}, {bx + 80, by - 40}, 12, scaled(wood, 0.8f));
    for (const Point tip : {Point{bx + 40, by - 90}, Point{bx - 40, by - 90}})
        polygon(canvas, {{tip.x - 7, tip.y + 6}, {tip.x + 7, tip.y + 6}, {tip.x + 2, tip.y - 16}},
                Rgba{200, 200, 210, 255});
    for (int i = 0; i < 26; ++i) {
        const float sx = noise(i + 30) * f.w(), sy = static_cast<float>(groundTop) + 14 + noise(i + 31) * f.h() * 0.12f;
        ellipse(canvas, {sx, sy}, 5 + 9 * noise(i + 32), 3 + 4 * noise(i + 33), Rgba{44, 36, 30, 255});
    }
}

// The logo's plate: a long steel shield with a gold rim and pointed ends; the name is written on
// it (the manifest's caption).
void logoPlate(Frame f, Rgba c) {
    Canvas& canvas = f.canvas;
    polygon(canvas,
            {f.at(0.01f, 0.5f), f.at(0.085f, 0.06f), f.at(0.915f, 0.06f), f.at(0.99f, 0.5f), f.at(0.915f, 0.94f),
             f.at(0.085f, 0.94f)},
            scaled(c, 0.45f));
    polygon(canvas,
            {f.at(0.025f, 0.5f), f.at(0.095f, 0.1f), f.at(0.905f, 0.1f), f.at(0.975f, 0.5f), f.at(0.905f, 0.9f),
             f.at(0.095f, 0.9f)},
            c);
    polygon(canvas,
            {f.at(0.05f, 0.5f), f.at(0.11f, 0.16f), f.at(0.89f, 0.16f), f.at(0.95f, 0.5f), f.at(0.89f, 0.84f),
             f.at(0.11f, 0.84f)},
            Rgba{30, 34, 46, 255});
    polygon(canvas, {f.at(0.05f, 0.5f), f.at(0.11f, 0.16f), f.at(0.89f, 0.16f), f.at(0.95f, 0.5f)},
            Rgba{255, 255, 255, 26});
    line(canvas, f.at(0.2f, 0.79f), f.at(0.8f, 0.79f), f.h() * 0.025f, Rgba{200, 48, 36, 255});
    for (const float x : {0.075f, 0.925f}) star(canvas, f.at(x, 0.5f), f.h() * 0.09f, f.h() * 0.035f, 4, 0, c);
}

// Light rays behind the logo.
void lightRays(Frame f, Rgba c) {
    const Point centre = f.at(0.5f, 0.5f);
    glow(f.canvas, centre, f.w() * 0.5f, f.h() * 0.5f, withAlpha(c, 170));
    const float reach = f.w() * 0.5f;
    for (int i = 0; i < 12; ++i) {
        const float a = static_cast<float>(i) * kPi / 6 + 0.13f, spread = 0.06f;
        polygon(f.canvas,
                {centre,
                 {centre.x + reach * std::cos(a - spread), centre.y + reach * 0.45f * std::sin(a - spread)},
                 {centre.x + reach * std::cos(a + spread), centre.y + reach * 0.45f * std::sin(a + spread)}},
                withAlpha(c, 46));
    }
}

// A raised button plate: dark rim, a thin gold line, the face lighter above than below.
void buttonPlate(Frame f, Rgba c) {
    Canvas& canvas = f.canvas;
    const int w = canvas.width(), h = canvas.height(), r = h / 3;
    canvas.fillRoundRect(0, 0, w, h, r, scaled(c, 0.3f));
    canvas.fillRoundRect(3, 3, w - 6, h - 6, r - 2, Rgba{226, 176, 64, 255});
    canvas.fillRoundRect(5, 5, w - 10, h - 10, r - 3, scaled(c, 0.78f));
    canvas.fillRoundRect(5, 5, w - 10, (h - 10) / 2, r - 3, scaled(c, 1.12f));
    canvas.fillRoundRect(12, 8, w - 24, std::max(2, h / 8), h / 16, Rgba{255, 255, 255, 60});
}

// A cut gem: table, crown and pavilion facets in shades of the colour, with a highlight.
void gem(Frame f, Rgba c) {
    Canvas& canvas = f.canvas;
    polygon(canvas, {f.at(0.27f, 0.1f), f.at(0.73f, 0.1f), f.at(0.97f, 0.4f), f.at(0.5f, 0.97f), f.at(0.03f, 0.4f)},
            scaled(c, 0.35f));
    polygon(canvas, {f.at(0.3f, 0.15f), f.at(0.7f, 0.15f), f.at(0.79f, 0.4f), f.at(0.21f, 0.4f)}, scaled(c, 1.35f));
    polygon(canvas, {f.at(0.08f, 0.4f), f.at(0.3f, 0.15f), f.at(0.21f, 0.4f)}, scaled(c, 1.1f));
    polygon(canvas, {f.at(0.92f, 0.4f), f.at(0.7f, 0.15f), f.at(0.79f, 0.4f)}, scaled(c, 0.8f));
    polygon(canvas, {f.at(0.08f, 0.4f), f.at(0.5f, 0.4f), f.at(0.5f, 0.9f)}, c);
    polygon(canvas, {f.at(0.5f, 0.4f), f.at(0.92f, 0.4f), f.at(0.5f, 0.9f)}, scaled(c, 0.68f));
    polygon(canvas, {f.at(0.36f, 0.19f), f.at(0.5f, 0.19f), f.at(0.42f, 0.34f)}, Rgba{255, 255, 255, 200});
}

// A gold coin: rim, face, an inner ring and an embossed star.
void coin(Frame f, Rgba c) {
    Canvas& canvas = f.canvas;
    const Point centre = f.at(0.5f, 0.5f);
    const float r = std::min(f.w(), f.h()) * 0.5f;
    ellipse(canvas, centre, r * 0.96f, r * 0.96f, scaled(c, 0.5f));
    ellipse(canvas, centre, r * 0.86f, r * 0.86f, c);
    ring(canvas, centre, r * 0.68f, r * 0.6f, scaled(c, 0.72f));
    ellipse(canvas, centre, r * 0.6f, r * 0.6f, scaled(c, 1.12f));
    star(canvas, centre, r * 0.44f, r * 0.18f, 5, -kPi / 2, scaled(c, 0.7f));
    glow(canvas, f.at(0.34f, 0.3f), r * 0.4f, r * 0.3f, Rgba{255, 255, 240, 170});
}

// A four-pointed sparkle near the top right, the rest clear: the shine over a currency icon.
void glint(Frame f, Rgba c) {
    const Point spark = f.at(0.74f, 0.26f);
    glow(f.canvas, spark, f.w() * 0.16f, f.h() * 0.16f, withAlpha(c, 150));
    star(f.canvas, spark, f.w() * 0.2f, f.w() * 0.035f, 4, -kPi / 2, withAlpha(c, 235));
    star(f.canvas, f.at(0.28f, 0.76f), f.w() * 0.09f, f.w() * 0.02f, 4, -kPi / 2, withAlpha(c, 180));
}

// A dark, slightly clear pill with a lighter rim: the plate under a counter.
void pill(Frame f, Rgba c) {
    Canvas& canvas = f.canvas;
    const int w = canvas.width(), h = canvas.height();
    canvas.fillRoundRect(0, 0, w, h, h / 2, withAlpha(scaled(c, 2.2f), 220));
    canvas.fillRoundRect(2, 2, w - 4, h - 4, h / 2 - 2, withAlpha(c, 225));
    canvas.fillRoundRect(h / 3, 4, w - 2 * h / 3, std::max(2, h / 6), h / 12, Rgba{255, 255, 255, 34});
}

// The top bar's strip: a steel band lighter at the top, with a gold edge and a soft shadow along
// the bottom.
void topStrip(Frame f, Rgba c) {
    Canvas& canvas = f.canvas;
    const int w = canvas.width(), h = canvas.height(), edge = h - 12;
    verticalGradient(canvas, 0, edge, scaled(c, 1.3f), scaled(c, 0.8f));
    canvas.fillRect(0, 0, w, 2, scaled(c, 1.8f));
    canvas.fillRect(0, edge, w, 2, Rgba{60, 40, 10, 255});
    canvas.fillRect(0, edge + 2, w, 3, Rgba{226, 176, 64, 255});
    for (int y = edge + 5; y < h; ++y) {
        const float t = static_cast<float>(y - edge - 5) / static_cast<float>(std::max(1, h - edge - 5));
        canvas.fillRect(0, y, w, 1, Rgba{0, 0, 0, static_cast<uint8_t>(110 * (1 - t))});
    }
}

// A round button: dark rim, gold ring, the face with a shine at the top.
void roundPlate(Frame f, Rgba c) {
    const Point centre = f.at(0.5f, 0.5f);
    const float r = std::min(f.w(), f.h()) * 0.5f;
    ellipse(f.canvas, centre, r, r, scaled(c, 0.3f));
    ellipse(f.canvas, centre, r * 0.9f, r * 0.9f, Rgba{226, 176, 64, 255});
    ellipse(f.canvas, centre, r * 0.82f, r * 0.82f, c);
    glow(f.canvas, {centre.x, centre.y - r * 0.4f}, r * 0.6f, r * 0.35f, Rgba{255, 255, 255, 90});
}

// Back: a round button with an arrow pointing left.
void backButton(Frame f, Rgba c) {
    roundPlate(f, c);
    const Rgba white{246, 246, 240, 255};
    line(f.canvas, f.at(0.36f, 0.5f), f.at(0.7f, 0.5f), f.h() * 0.11f, white);
    polygon(f.canvas, {f.at(0.24f, 0.5f), f.at(0.46f, 0.3f), f.at(0.46f, 0.7f)}, white);
}

// Shop: a round button with a shopping bag on it.
void shopButton(Frame f, Rgba c) {
    roundPlate(f, c);
    const float r = std::min(f.w(), f.h()) * 0.5f;
    const Point centre = f.at(0.5f, 0.5f);
    ring(f.canvas, {centre.x, centre.y - r * 0.18f}, r * 0.22f, r * 0.14f, Rgba{90, 50, 20, 255});
    polygon(f.canvas,
            {{centre.x - r * 0.36f, centre.y - r * 0.12f},
             {centre.x + r * 0.36f, centre.y - r * 0.12f},
             {centre.x + r * 0.44f, centre.y + r * 0.46f},
             {centre.x - r * 0.44f, centre.y + r * 0.46f}},
            Rgba{240, 184, 60, 255});
    star(f.canvas, {centre.x, centre.y + r * 0.17f}, r * 0.17f, r * 0.07f, 5, -kPi / 2, Rgba{200, 60, 40, 255});
}

// The loading bar's track: a dark groove with a lighter rim and a shadow along its top.
void loadingTrack(Frame f, Rgba c) {
    Canvas& canvas = f.canvas;
    const int w = canvas.width(), h = canvas.height(), r = h / 2;
    canvas.fillRoundRect(0, 0, w, h, r, scaled(c, 2.0f));
    canvas.fillRoundRect(2, 2, w - 4, h - 4, r - 2, scaled(c, 0.5f));
    canvas.fillRoundRect(4, 4, w - 8, h - 8, r - 4, c);
    canvas.fillRoundRect(4, 4, w - 8, std::max(2, h / 6), h / 12, Rgba{0, 0, 0, 90});
}

// The loading bar's fill: a rounded band, lighter above than below, with a shine inside its ends.
void loadingFill(Frame f, Rgba c) {
    Canvas& canvas = f.canvas;
    const int w = canvas.width(), h = canvas.height(), r = h / 2;
    canvas.fillRoundRect(0, 0, w, h, r, scaled(c, 0.6f));
    canvas.fillRoundRect(1, 1, w - 2, h - 2, r - 1, scaled(c, 0.9f));
    canvas.fillRoundRect(1, 1, w - 2, (h - 2) / 2, r - 1, scaled(c, 1.15f));
    canvas.fillRoundRect(r, 3, w - 2 * r, std::max(2, h / 6), h / 12, Rgba{255, 255, 255, 110});
}

using Painter = std::function<void(Frame, Rgba)>;

const std::map<std::string, Painter>& painters() {
    static const std::map<std::string, Painter> table = {
        {"dusk_sky", duskSky},
        {"skyline", ruinedSkyline},
        {"horde", hordeOnTheRise},
        {"rampart", rampart},
        {"logo", logoPlate},
        {"rays", lightRays},
        {"button", buttonPlate},
        {"gem", gem},
        {"coin", coin},
        {"glint", glint},
        {"pill", pill},
        {"top_strip", topStrip},
        {"round_button", roundPlate},
        {"back_button", backButton},
        {"shop_button", shopButton},
        {"loading_track", loadingTrack},
        {"loading_fill", loadingFill},
    };
    return table;
}

}  // namespace

bool isMenuFigure(const std::string& figure) { return painters().count(figure) != 0; }

bool drawMenuFigure(Canvas& canvas, const std::string& figure, Rgba color) {
    auto it = painters().find(figure);
    if (it == painters().end()) return false;
    it->second(Frame{canvas}, color);
    return true;
}

}  // namespace assetgen
