#include "tools/assetgen/UiFigures.h"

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
const Rgba kInk{26, 24, 30, 255};
const Rgba kGold{226, 176, 64, 255};

int px(float v) { return static_cast<int>(std::lround(v)); }

// Corners of nine-slice pictures stay inside the insets the screens give them (8 pixels at the
// least where a side is stretched), so that stretching never smears a corner.
int cornerOf(const Canvas& c) { return std::clamp(std::min(c.width(), c.height()) / 6, 3, 8); }
int rimOf(const Canvas& c) { return std::clamp(std::min(c.width(), c.height()) / 24, 2, 4); }

bool insideRound(int x, int y, int x0, int y0, int w, int h, int r) {
    if (x < x0 || y < y0 || x >= x0 + w || y >= y0 + h) return false;
    const int cx = std::clamp(x, x0 + r, x0 + w - 1 - r), cy = std::clamp(y, y0 + r, y0 + h - 1 - r);
    return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r;
}

// A rounded border `thick` pixels wide; the middle stays clear.
void roundBorder(Canvas& c, int x, int y, int w, int h, int r, int thick, Rgba color) {
    for (int yy = y; yy < y + h; ++yy)
        for (int xx = x; xx < x + w; ++xx)
            if (insideRound(xx, yy, x, y, w, h, r) &&
                !insideRound(xx, yy, x + thick, y + thick, w - 2 * thick, h - 2 * thick, std::max(0, r - thick)))
                c.blend(xx, yy, color);
}

// Rows of a rounded rectangle blended from one colour at the top to the other at the bottom.
void shadedRound(Canvas& c, int x, int y, int w, int h, int r, Rgba top, Rgba bottom) {
    for (int yy = y; yy < y + h; ++yy) {
        const float t = h > 1 ? static_cast<float>(yy - y) / static_cast<float>(h - 1) : 0;
        const Rgba row{
            static_cast<uint8_t>(top.r + (bottom.r - top.r) * t), static_cast<uint8_t>(top.g + (bottom.g - top.g) * t),
            static_cast<uint8_t>(top.b + (bottom.b - top.b) * t), static_cast<uint8_t>(top.a + (bottom.a - top.a) * t)};
        for (int xx = x; xx < x + w; ++xx)
            if (insideRound(xx, yy, x, y, w, h, r)) c.blend(xx, yy, row);
    }
}

// The plate of every panel: dark outline, a lighter rim, the face shaded from top to bottom.
// Every row is the same across the middle and every column the same down it, so that
// nine-slice stretching keeps the look.
void plate(Canvas& c, Rgba face) {
    const int w = c.width(), h = c.height(), r = cornerOf(c), rim = rimOf(c);
    c.fillRoundRect(0, 0, w, h, r, kInk);
    c.fillRoundRect(1, 1, w - 2, h - 2, r - 1, scaled(face, 1.6f));
    shadedRound(c, rim + 1, rim + 1, w - 2 * rim - 2, h - 2 * rim - 2, std::max(1, r - rim), scaled(face, 1.12f),
                scaled(face, 0.86f));
}

void panel(Frame f, Rgba c, int) { plate(f.canvas, c); }

// A popup: the panel with a header band for the title, a gold line under it.
void popup(Frame f, Rgba c, int) {
    Canvas& canvas = f.canvas;
    plate(canvas, c);
    const int rim = rimOf(canvas) + 1, header = canvas.height() * 42 / 100;
    shadedRound(canvas, rim, rim, canvas.width() - 2 * rim, header - rim, std::max(1, cornerOf(canvas) - rim),
                scaled(c, 1.5f), scaled(c, 1.2f));
    canvas.fillRect(rim, header, canvas.width() - 2 * rim, 3, kGold);
    canvas.fillRect(rim, header + 3, canvas.width() - 2 * rim, 2, Rgba{0, 0, 0, 80});
}

// A tab: rounded top corners, a straight bottom that meets the panel under it.
void tab(Frame f, Rgba c, int) {
    Canvas& canvas = f.canvas;
    const int w = canvas.width(), h = canvas.height(), r = cornerOf(canvas);
    canvas.fillRoundRect(0, 0, w, h + r, r, kInk);
    shadedRound(canvas, 2, 2, w - 4, h - 2 + r, r - 1, scaled(c, 1.25f), scaled(c, 0.8f));
    canvas.fillRect(r, 4, w - 2 * r, std::max(2, h / 10), Rgba{255, 255, 255, 60});
}

// An item cell: a dark rounded square with a bevel and a faint glow in the middle.
void cell(Frame f, Rgba c, int) {
    Canvas& canvas = f.canvas;
    const int w = canvas.width(), h = canvas.height(), r = cornerOf(canvas), rim = rimOf(canvas);
    canvas.fillRoundRect(0, 0, w, h, r, kInk);
    canvas.fillRoundRect(1, 1, w - 2, h - 2, r - 1, scaled(c, 1.7f));
    shadedRound(canvas, rim + 1, rim + 1, w - 2 * rim - 2, h - 2 * rim - 2, std::max(1, r - rim), scaled(c, 0.8f),
                scaled(c, 1.15f));
    glow(canvas, f.at(0.5f, 0.45f), f.w() * 0.4f, f.h() * 0.4f, withAlpha(scaled(c, 2.2f), 60));
}

// A selection frame: a bright border with a soft glow inside it and a clear middle.
void highlight(Frame f, Rgba c, int) {
    Canvas& canvas = f.canvas;
    const int w = canvas.width(), h = canvas.height(), r = cornerOf(canvas);
    const int thick = std::clamp(std::min(w, h) / 16, 2, 6);
    roundBorder(canvas, 0, 0, w, h, r, thick + 2, kInk);
    roundBorder(canvas, 1, 1, w - 2, h - 2, r - 1, thick, c);
    roundBorder(canvas, thick + 1, thick + 1, w - 2 * thick - 2, h - 2 * thick - 2, std::max(1, r - thick), thick,
                withAlpha(c, 90));
    roundBorder(canvas, 2, 2, w - 4, 2, 1, 1, Rgba{255, 255, 255, 140});
}

// A round frame for a head picture: a ring with a clear middle.
void headFrame(Frame f, Rgba c, int) {
    const Point centre = f.at(0.5f, 0.5f);
    const float r = std::min(f.w(), f.h()) * 0.5f;
    ring(f.canvas, centre, r, r * 0.84f, kInk);
    ring(f.canvas, centre, r * 0.96f, r * 0.87f, c);
    ring(f.canvas, centre, r * 0.93f, r * 0.9f, scaled(c, 1.4f));
}

// A flat disc with an outline, a lighter rim and a shine: the plate of badges and marks.
void badge(Frame f, Rgba c, int) {
    const Point centre = f.at(0.5f, 0.5f);
    const float r = std::min(f.w(), f.h()) * 0.5f;
    ellipse(f.canvas, centre, r, r, kInk);
    ellipse(f.canvas, centre, r * 0.9f, r * 0.9f, scaled(c, 1.45f));
    ellipse(f.canvas, centre, r * 0.8f, r * 0.8f, c);
    glow(f.canvas, {centre.x, centre.y - r * 0.4f}, r * 0.55f, r * 0.3f, Rgba{255, 255, 255, 80});
}

// The red dot of a notice: a bright disc with a white ring.
void dot(Frame f, Rgba c, int) {
    const Point centre = f.at(0.5f, 0.5f);
    const float r = std::min(f.w(), f.h()) * 0.5f;
    ellipse(f.canvas, centre, r, r, kInk);
    ellipse(f.canvas, centre, r * 0.86f, r * 0.86f, Rgba{255, 255, 255, 255});
    ellipse(f.canvas, centre, r * 0.66f, r * 0.66f, c);
    ellipse(f.canvas, {centre.x - r * 0.2f, centre.y - r * 0.22f}, r * 0.2f, r * 0.16f, Rgba{255, 255, 255, 170});
}

// An on/off switch: a track with the knob at its right.
void toggle(Frame f, Rgba c, int) {
    Canvas& canvas = f.canvas;
    const int w = canvas.width(), h = canvas.height();
    canvas.fillRoundRect(0, 0, w, h, h / 2, kInk);
    shadedRound(canvas, 2, 2, w - 4, h - 4, h / 2 - 2, scaled(c, 0.7f), scaled(c, 1.1f));
    ellipse(canvas, {f.w() - f.h() / 2, f.h() / 2}, f.h() * 0.42f, f.h() * 0.42f, kInk);
    ellipse(canvas, {f.w() - f.h() / 2, f.h() / 2}, f.h() * 0.36f, f.h() * 0.36f, Rgba{240, 240, 236, 255});
}

// Laid over a bar's fill: a shine along the top and notches that split the bar in tenths.
void gloss(Frame f, Rgba c, int) {
    Canvas& canvas = f.canvas;
    const int w = canvas.width(), h = canvas.height();
    canvas.fillRoundRect(h / 2, 2, w - h, std::max(2, h / 5), h / 10, withAlpha(c, 110));
    for (int i = 1; i < 10; ++i) canvas.fillRect(w * i / 10, h / 4, 2, h / 2, Rgba{0, 0, 0, 70});
}

// A soft band of light, laid over signs and buttons with additive blending.
void sheen(Frame f, Rgba c, int) { glow(f.canvas, f.at(0.5f, 0.5f), f.w() * 0.5f, f.h() * 0.5f, withAlpha(c, 200)); }

// A slanted stripe of light that sweeps across a button.
void sweep(Frame f, Rgba c, int) {
    for (int y = 0; y < f.canvas.height(); ++y)
        for (int x = 0; x < f.canvas.width(); ++x) {
            const float d =
                std::fabs((static_cast<float>(x) - f.w() * 0.5f) + (static_cast<float>(y) - f.h() * 0.5f) * 0.5f) /
                (f.w() * 0.18f);
            if (d < 1) f.canvas.blend(x, y, withAlpha(c, static_cast<uint8_t>((1 - d) * (1 - d) * 200)));
        }
}

// The glass over a round icon: a bright crescent at the top left.
void glass(Frame f, Rgba c, int) {
    const Point centre = f.at(0.5f, 0.5f);
    const float r = std::min(f.w(), f.h()) * 0.46f;
    ring(f.canvas, centre, r, r * 0.9f, withAlpha(c, 120));
    glow(f.canvas, {centre.x - r * 0.3f, centre.y - r * 0.4f}, r * 0.6f, r * 0.36f, withAlpha(c, 150));
}

// A red stroke across an old price.
void strike(Frame f, Rgba c, int) {
    line(f.canvas, f.at(0.08f, 0.7f), f.at(0.92f, 0.3f), f.h() * 0.1f + 2, kInk);
    line(f.canvas, f.at(0.08f, 0.7f), f.at(0.92f, 0.3f), f.h() * 0.1f, c);
}

void solid(Frame f, Rgba c, int) { f.canvas.fillRect(0, 0, f.canvas.width(), f.canvas.height(), c); }

// The boss bar's frame: a dark plate with the groove that the fill lies in (30 in from the left,
// 25 down from the top, 400 by 24 on the frame's 460 by 74) and a skull over it.
void bossFrame(Frame f, Rgba c, int) {
    Canvas& canvas = f.canvas;
    plate(canvas, c);
    const int gx = canvas.width() * 30 / 460, gy = canvas.height() * 25 / 74;
    const int gw = canvas.width() * 400 / 460, gh = canvas.height() * 24 / 74;
    canvas.fillRoundRect(gx - 3, gy - 3, gw + 6, gh + 6, gh / 2 + 3, kInk);
    canvas.fillRoundRect(gx, gy, gw, gh, gh / 2, Rgba{24, 16, 18, 255});
    const int skull = std::max(8, gy - 2);
    pasteFigure(canvas, "glyph_skull", Rgba{230, 226, 214, 255}, (canvas.width() - skull) / 2, 1, skull, skull);
}

// The lucky board's lights: bulbs along the edges with a clear middle; every other bulb is lit,
// the odd ones in one frame and the even ones in the other, so that the two frames flash.
void bulbs(Frame f, Rgba c, int v) {
    const float inset = std::min(f.w(), f.h()) * 0.04f, r = inset * 0.55f;
    const int across = 12, down = 12;
    std::vector<std::pair<Point, bool>> places;  // where, and whether lit in this frame
    for (int i = 0; i < across; ++i) {
        const float x = inset + (f.w() - 2 * inset) * static_cast<float>(i) / across;
        places.push_back({{x, inset}, i % 2 == v % 2});
        places.push_back({{f.w() - x, f.h() - inset}, i % 2 == v % 2});
    }
    for (int i = 0; i < down; ++i) {
        const float y = inset + (f.h() - 2 * inset) * static_cast<float>(i) / down;
        places.push_back({{f.w() - inset, y}, i % 2 == v % 2});
        places.push_back({{inset, f.h() - y}, i % 2 == v % 2});
    }
    for (const auto& [place, lit] : places) {
        if (lit) glow(f.canvas, place, r * 3, r * 3, withAlpha(c, 170));
        ellipse(f.canvas, place, r + 1, r + 1, kInk);
        ellipse(f.canvas, place, r, r, lit ? Rgba{255, 250, 220, 255} : scaled(c, 0.45f));
    }
}

// A pointer: a gold arrowhead pointing down from a round hub.
void pointer(Frame f, Rgba c, int) {
    polygon(f.canvas, {f.at(0.2f, 0.36f), f.at(0.8f, 0.36f), f.at(0.5f, 0.98f)}, kInk);
    polygon(f.canvas, {f.at(0.26f, 0.4f), f.at(0.74f, 0.4f), f.at(0.5f, 0.9f)}, c);
    polygon(f.canvas, {f.at(0.26f, 0.4f), f.at(0.5f, 0.4f), f.at(0.5f, 0.9f)}, scaled(c, 1.25f));
    badge(f, c, 0);
    const float r = std::min(f.w(), f.h()) * 0.5f;
    ellipse(f.canvas, f.at(0.5f, 0.5f), r * 0.3f, r * 0.3f, scaled(c, 0.6f));
}

// A medal of the eighteen: bronze, silver and gold by thirds, six emblems, its ribbon's colours
// by number.
void medal(Frame f, Rgba, int v) {
    const int n = std::max(1, v) - 1;
    static const Rgba metals[] = {{196, 122, 70, 255}, {196, 204, 214, 255}, {240, 196, 64, 255}};
    static const Rgba ribbons[] = {{200, 56, 48, 255},  {56, 110, 200, 255}, {60, 160, 80, 255},
                                   {150, 70, 190, 255}, {230, 140, 40, 255}, {40, 150, 170, 255}};
    const Rgba metal = metals[(n / 6) % 3], band = ribbons[n % 6];
    Canvas& c = f.canvas;
    polygon(c, {f.at(0.22f, 0.02f), f.at(0.46f, 0.02f), f.at(0.6f, 0.5f), f.at(0.36f, 0.5f)}, kInk);
    polygon(c, {f.at(0.78f, 0.02f), f.at(0.54f, 0.02f), f.at(0.4f, 0.5f), f.at(0.64f, 0.5f)}, kInk);
    polygon(c, {f.at(0.25f, 0.04f), f.at(0.44f, 0.04f), f.at(0.57f, 0.48f), f.at(0.38f, 0.48f)}, band);
    polygon(c, {f.at(0.75f, 0.04f), f.at(0.56f, 0.04f), f.at(0.43f, 0.48f), f.at(0.62f, 0.48f)}, scaled(band, 0.75f));
    const Point centre = f.at(0.5f, 0.64f);
    const float r = std::min(f.w(), f.h()) * 0.32f;
    ellipse(c, centre, r, r, kInk);
    ellipse(c, centre, r * 0.9f, r * 0.9f, scaled(metal, 0.7f));
    ellipse(c, centre, r * 0.76f, r * 0.76f, metal);
    const Rgba mark = scaled(metal, 0.6f);
    switch (n % 6) {
        case 0:
            star(c, centre, r * 0.55f, r * 0.22f, 5, -kPi / 2, mark);
            break;
        case 1:
            line(c, {centre.x - r * 0.4f, centre.y + r * 0.3f}, {centre.x + r * 0.4f, centre.y - r * 0.3f}, r * 0.2f,
                 mark);
            ellipse(c, {centre.x + r * 0.4f, centre.y - r * 0.3f}, r * 0.16f, r * 0.16f, mark);
            break;
        case 2:
            star(c, centre, r * 0.55f, r * 0.4f, 12, 0, mark);
            break;
        case 3:
            polygon(c,
                    {{centre.x, centre.y - r * 0.5f},
                     {centre.x + r * 0.42f, centre.y - r * 0.3f},
                     {centre.x, centre.y + r * 0.52f},
                     {centre.x - r * 0.42f, centre.y - r * 0.3f}},
                    mark);
            break;
        case 4:
            polygon(c,
                    {{centre.x + r * 0.1f, centre.y - r * 0.55f},
                     {centre.x - r * 0.3f, centre.y + r * 0.08f},
                     {centre.x + r * 0.02f, centre.y + r * 0.08f},
                     {centre.x - r * 0.1f, centre.y + r * 0.55f},
                     {centre.x + r * 0.32f, centre.y - r * 0.1f},
                     {centre.x, centre.y - r * 0.1f}},
                    mark);
            break;
        default:
            ring(c, centre, r * 0.48f, r * 0.28f, mark);
            break;
    }
    // Medals of the higher thirds carry laurels.
    for (int side = 0; side < n / 6; ++side)
        for (int i = 0; i < 4; ++i) {
            const float a = kPi * (0.6f + 0.12f * static_cast<float>(i)) * (side == 0 ? 1.0f : -1.0f) + kPi / 2;
            ellipse(c, {centre.x + r * 1.08f * std::cos(a), centre.y + r * 1.08f * std::sin(a)}, r * 0.14f, r * 0.1f,
                    Rgba{90, 160, 70, 255});
        }
    glow(c, {centre.x - r * 0.25f, centre.y - r * 0.35f}, r * 0.4f, r * 0.25f, Rgba{255, 255, 255, 110});
}

// A head and shoulders, seen from the front, varied by number: skin, hair or helmet, uniform.
// Numbers from 101 up are the undead.
void bust(Canvas& c, float cx, float top, float size, int v) {
    static const Rgba skins[] = {
        {238, 196, 156, 255}, {206, 150, 110, 255}, {150, 100, 70, 255}, {246, 210, 180, 255}, {120, 80, 56, 255}};
    static const Rgba uniforms[] = {{70, 100, 60, 255}, {60, 80, 130, 255},  {120, 90, 60, 255},  {90, 90, 100, 255},
                                    {130, 50, 50, 255}, {50, 110, 120, 255}, {160, 130, 70, 255}, {80, 60, 110, 255}};
    static const Rgba hairs[] = {
        {40, 30, 24, 255}, {120, 70, 30, 255}, {220, 190, 110, 255}, {30, 30, 34, 255}, {160, 50, 30, 255}};
    const bool undead = v > 100;
    const Rgba skin = undead ? Rgba{132, 170, 110, 255} : skins[v % 5];
    const Rgba uniform = uniforms[(v * 3) % 8], hair = hairs[(v * 7) % 5];
    const float s = size;
    // shoulders
    polygon(c,
            {{cx - s * 0.46f, top + s * 1.0f},
             {cx - s * 0.4f, top + s * 0.74f},
             {cx - s * 0.14f, top + s * 0.66f},
             {cx + s * 0.14f, top + s * 0.66f},
             {cx + s * 0.4f, top + s * 0.74f},
             {cx + s * 0.46f, top + s * 1.0f}},
            kInk);
    polygon(c,
            {{cx - s * 0.43f, top + s * 1.0f},
             {cx - s * 0.37f, top + s * 0.76f},
             {cx - s * 0.12f, top + s * 0.69f},
             {cx + s * 0.12f, top + s * 0.69f},
             {cx + s * 0.37f, top + s * 0.76f},
             {cx + s * 0.43f, top + s * 1.0f}},
            uniform);
    polygon(c, {{cx - s * 0.1f, top + s * 0.69f}, {cx + s * 0.1f, top + s * 0.69f}, {cx, top + s * 0.84f}},
            scaled(skin, 0.85f));
    // head
    ellipse(c, {cx, top + s * 0.42f}, s * 0.25f, s * 0.3f, kInk);
    ellipse(c, {cx, top + s * 0.42f}, s * 0.225f, s * 0.275f, skin);
    glow(c, {cx - s * 0.06f, top + s * 0.34f}, s * 0.14f, s * 0.12f, Rgba{255, 255, 255, 50});
    // hair, or a helmet, or a beret
    switch (v % 3) {
        case 0:
            polygon(c,
                    {{cx - s * 0.25f, top + s * 0.36f},
                     {cx - s * 0.2f, top + s * 0.16f},
                     {cx, top + s * 0.1f},
                     {cx + s * 0.2f, top + s * 0.16f},
                     {cx + s * 0.25f, top + s * 0.36f},
                     {cx, top + s * 0.24f}},
                    hair);
            break;
        case 1:
            ellipse(c, {cx, top + s * 0.25f}, s * 0.28f, s * 0.15f, kInk);
            ellipse(c, {cx, top + s * 0.25f}, s * 0.26f, s * 0.13f, scaled(uniform, 1.2f));
            c.fillRect(px(cx - s * 0.29f), px(top + s * 0.28f), px(s * 0.58f), px(s * 0.05f), kInk);
            c.fillRect(px(cx - s * 0.28f), px(top + s * 0.285f), px(s * 0.56f), px(s * 0.035f), scaled(uniform, 0.8f));
            break;
        default:
            ellipse(c, {cx + s * 0.05f, top + s * 0.2f}, s * 0.26f, s * 0.1f, kInk);
            ellipse(c, {cx + s * 0.05f, top + s * 0.2f}, s * 0.24f, s * 0.08f, scaled(hairs[(v + 1) % 5], 1.0f));
            break;
    }
    // collar and a badge on the chest
    line(c, {cx - s * 0.12f, top + s * 0.69f}, {cx - s * 0.2f, top + s * 0.8f}, s * 0.03f, scaled(uniform, 0.6f));
    line(c, {cx + s * 0.12f, top + s * 0.69f}, {cx + s * 0.2f, top + s * 0.8f}, s * 0.03f, scaled(uniform, 0.6f));
    star(c, {cx + s * 0.24f, top + s * 0.86f}, s * 0.05f, s * 0.02f, 5, -kPi / 2, Rgba{240, 200, 70, 255});
    // eyes, brows and mouth
    const Rgba eye = undead ? Rgba{250, 60, 40, 255} : kInk;
    line(c, {cx - s * 0.12f, top + s * 0.37f}, {cx - s * 0.04f, top + s * 0.38f}, s * 0.025f, scaled(hair, 0.8f));
    line(c, {cx + s * 0.04f, top + s * 0.38f}, {cx + s * 0.12f, top + s * 0.37f}, s * 0.025f, scaled(hair, 0.8f));
    ellipse(c, {cx - s * 0.08f, top + s * 0.43f}, s * 0.03f, s * 0.035f, eye);
    ellipse(c, {cx + s * 0.08f, top + s * 0.43f}, s * 0.03f, s * 0.035f, eye);
    line(c, {cx - s * 0.06f, top + s * 0.56f}, {cx + s * 0.06f, top + s * 0.56f}, s * 0.025f, scaled(skin, 0.5f));
    if (undead) line(c, {cx - s * 0.2f, top + s * 0.3f}, {cx - s * 0.04f, top + s * 0.5f}, s * 0.02f, kInk);
}

void head(Frame f, Rgba, int v) {
    static const Rgba backs[] = {{70, 120, 180, 255}, {180, 90, 60, 255},  {90, 150, 90, 255},
                                 {140, 90, 170, 255}, {190, 150, 60, 255}, {60, 140, 150, 255}};
    const Rgba back = v > 100 ? Rgba{60, 70, 60, 255} : backs[v % 6];
    const float r = std::min(f.w(), f.h()) * 0.5f;
    const Point centre = f.at(0.5f, 0.5f);
    ellipse(f.canvas, centre, r, r, kInk);
    ellipse(f.canvas, centre, r * 0.92f, r * 0.92f, scaled(back, 1.3f));
    ellipse(f.canvas, centre, r * 0.84f, r * 0.84f, back);
    Canvas face(f.canvas.width(), f.canvas.height());
    bust(face, f.w() * 0.5f, f.h() * 0.12f, std::min(f.w(), f.h()) * 0.9f, v);
    // The shoulders end at the disc's edge.
    const float inside = r * 0.84f;
    for (int y = 0; y < face.height(); ++y)
        for (int x = 0; x < face.width(); ++x) {
            const float dx = static_cast<float>(x) + 0.5f - centre.x, dy = static_cast<float>(y) + 0.5f - centre.y;
            if (dx * dx + dy * dy <= inside * inside) f.canvas.blend(x, y, face.pixel(x, y));
        }
}

// A tutorial character: the bust standing on the picture's bottom edge, as wide as it.
void actor(Frame f, Rgba, int v) {
    const float size = std::min(f.w() / 0.92f, f.h());
    bust(f.canvas, f.w() * 0.5f, f.h() - size, size, v);
}

// A VIP mark: a gold plate with a crown and one pip per level.
void vip(Frame f, Rgba c, int v) {
    Canvas& canvas = f.canvas;
    const int w = canvas.width(), h = canvas.height();
    canvas.fillRoundRect(0, 0, w, h, h / 3, kInk);
    shadedRound(canvas, 2, 2, w - 4, h - 4, h / 3 - 2, scaled(c, 1.25f), scaled(c, 0.8f));
    const float s = f.h();
    polygon(canvas,
            {{s * 0.2f, s * 0.3f},
             {s * 0.38f, s * 0.48f},
             {s * 0.55f, s * 0.22f},
             {s * 0.72f, s * 0.48f},
             {s * 0.9f, s * 0.3f},
             {s * 0.82f, s * 0.76f},
             {s * 0.28f, s * 0.76f}},
            Rgba{255, 236, 150, 255});
    const int level = std::clamp(v, 1, 10), rows = level > 5 ? 2 : 1;
    for (int i = 0; i < level; ++i) {
        const int row = rows == 2 ? i / 5 : 0, col = rows == 2 ? i % 5 : i;
        const float x = s * 1.1f + (f.w() - s * 1.3f) * (static_cast<float>(col) + 0.5f) / 5.0f;
        const float y = rows == 2 ? f.h() * (0.34f + 0.32f * static_cast<float>(row)) : f.h() * 0.5f;
        ellipse(canvas, {x, y}, s * 0.1f, s * 0.1f, kInk);
        ellipse(canvas, {x, y}, s * 0.07f, s * 0.07f, Rgba{255, 250, 220, 255});
    }
}

// A rank mark: a gem-cut badge whose number of stars gives the rank.
void rankBadge(Frame f, Rgba c, int v) {
    const Point centre = f.at(0.5f, 0.5f);
    const float r = std::min(f.w(), f.h()) * 0.5f;
    std::vector<Point> hex, inner;
    for (int i = 0; i < 6; ++i) {
        const float a = kPi / 6 + static_cast<float>(i) * kPi / 3;
        hex.push_back({centre.x + r * std::cos(a), centre.y + r * std::sin(a)});
        inner.push_back({centre.x + r * 0.8f * std::cos(a), centre.y + r * 0.8f * std::sin(a)});
    }
    polygon(f.canvas, hex, kInk);
    polygon(f.canvas, inner, c);
    polygon(f.canvas, {inner[3], inner[4], inner[5], centre}, scaled(c, 1.25f));
    const int stars = std::clamp(v, 1, 5);
    for (int i = 0; i < stars; ++i) {
        const float x = centre.x + r * 0.34f * (static_cast<float>(i) - (stars - 1) / 2.0f) * (stars > 3 ? 0.75f : 1);
        star(f.canvas, {x, centre.y}, r * 0.26f, r * 0.11f, 5, -kPi / 2, kInk);
        star(f.canvas, {x, centre.y}, r * 0.2f, r * 0.08f, 5, -kPi / 2, Rgba{255, 246, 200, 255});
    }
}

// A level badge: a shield with as many chevrons as its level (up to four, a star beyond).
void levelBadge(Frame f, Rgba c, int v) {
    polygon(f.canvas,
            {f.at(0.5f, 0.02f), f.at(0.92f, 0.18f), f.at(0.86f, 0.66f), f.at(0.5f, 0.98f), f.at(0.14f, 0.66f),
             f.at(0.08f, 0.18f)},
            kInk);
    polygon(f.canvas,
            {f.at(0.5f, 0.08f), f.at(0.86f, 0.22f), f.at(0.8f, 0.63f), f.at(0.5f, 0.91f), f.at(0.2f, 0.63f),
             f.at(0.14f, 0.22f)},
            c);
    polygon(f.canvas, {f.at(0.5f, 0.08f), f.at(0.86f, 0.22f), f.at(0.8f, 0.63f), f.at(0.5f, 0.91f)}, scaled(c, 0.8f));
    if (v > 4) {
        star(f.canvas, f.at(0.5f, 0.46f), f.w() * 0.24f, f.w() * 0.1f, 5, -kPi / 2, Rgba{255, 240, 180, 255});
        return;
    }
    for (int i = 0; i < v; ++i) {
        const float y = 0.3f + 0.14f * static_cast<float>(i);
        line(f.canvas, f.at(0.3f, y), f.at(0.5f, y + 0.1f), f.w() * 0.07f, Rgba{255, 240, 180, 255});
        line(f.canvas, f.at(0.5f, y + 0.1f), f.at(0.7f, y), f.w() * 0.07f, Rgba{255, 240, 180, 255});
    }
}

// Skulls in a row, one for an easy mission, three for a hard one.
void difficulty(Frame f, Rgba c, int v) {
    const int n = std::clamp(v, 1, 3);
    for (int i = 0; i < n; ++i) {
        const float cx = (static_cast<float>(i) + 0.5f) / static_cast<float>(n);
        const int size = static_cast<int>(std::min(f.w() / static_cast<float>(n), f.h()) * (n == 1 ? 0.9f : 1.0f));
        pasteFigure(f.canvas, "glyph_skull", c, px(f.w() * cx - size / 2.0f), px((f.h() - size) / 2), size, size);
    }
}

// A flag of the game's languages: the seven by number, simplified.
void flag(Frame f, Rgba, int v) {
    Canvas& c = f.canvas;
    const int w = c.width(), h = c.height();
    const Rgba white{245, 245, 245, 255}, red{206, 40, 48, 255}, blue{30, 60, 150, 255};
    c.fillRect(0, 0, w, h, kInk);
    Canvas field(w - 4, h - 4, white);
    Frame in{field};
    switch (v) {
        case 1:  // stars over red
            field.fillRect(0, 0, field.width(), field.height(), red);
            star(field, in.at(0.2f, 0.32f), in.h() * 0.18f, in.h() * 0.07f, 5, -kPi / 2, Rgba{255, 220, 0, 255});
            for (int i = 0; i < 4; ++i)
                star(field, in.at(0.36f + 0.04f * static_cast<float>(i % 2), 0.14f + 0.14f * static_cast<float>(i)),
                     in.h() * 0.06f, in.h() * 0.025f, 5, 0, Rgba{255, 220, 0, 255});
            break;
        case 2:  // blue, white, red upright
            in.fillRect(0, 0, 0.34f, 1, blue);
            in.fillRect(0.66f, 0, 0.34f, 1, red);
            break;
        case 3:  // black, red, gold across
            in.fillRect(0, 0, 1, 0.34f, Rgba{20, 20, 20, 255});
            in.fillRect(0, 0.34f, 1, 0.33f, red);
            in.fillRect(0, 0.67f, 1, 0.34f, Rgba{250, 200, 20, 255});
            break;
        case 4:  // a red disc on white
            ellipse(field, in.at(0.5f, 0.5f), in.h() * 0.3f, in.h() * 0.3f, red);
            break;
        case 5:  // a red and blue disc on white
        {
            ellipse(field, in.at(0.5f, 0.5f), in.h() * 0.26f, in.h() * 0.26f, blue);
            std::vector<Point> upper;
            for (int i = 0; i <= 12; ++i) {
                const float a = kPi + static_cast<float>(i) * kPi / 12;
                upper.push_back(
                    {in.w() * 0.5f + in.h() * 0.26f * std::cos(a), in.h() * 0.5f + in.h() * 0.26f * std::sin(a)});
            }
            polygon(field, upper, red);
            for (const float x : {0.14f, 0.86f}) in.fillRect(x - 0.04f, 0.2f, 0.08f, 0.6f, kInk);
            break;
        }
        case 6:  // white, blue, red across
            in.fillRect(0, 0.34f, 1, 0.33f, blue);
            in.fillRect(0, 0.67f, 1, 0.34f, red);
            break;
        default:  // stripes and a blue canton
            for (int i = 0; i < 7; ++i) in.fillRect(0, static_cast<float>(i) / 6.5f, 1, 1 / 13.0f, red);
            in.fillRect(0, 0, 0.42f, 0.54f, blue);
            break;
    }
    c.paste(field, 2, 2);
    c.fillRect(2, 2, w - 4, std::max(1, h / 8), Rgba{255, 255, 255, 50});
}

// A tower on its stone base, the turret's top by kind: 1 a sniper's long barrel, 2 a grenade
// launcher's tube, 3 an ice crystal, 4 an electric coil.
void towerOn(Canvas& c, int kind, Rgba color, int x, int y, int w, int h) {
    const float fx = static_cast<float>(x), fy = static_cast<float>(y), fw = static_cast<float>(w),
                fh = static_cast<float>(h);
    const float cx = fx + fw * 0.42f, top = fy + fh * 0.5f, foot = fy + fh;
    const float s = std::min(fw, fh);
    const Rgba stone{140, 132, 118, 255};
    polygon(c,
            {{cx - s * 0.22f - 3, top},
             {cx + s * 0.22f + 3, top},
             {cx + s * 0.3f + 3, foot + 3},
             {cx - s * 0.3f - 3, foot + 3}},
            kInk);
    polygon(c, {{cx - s * 0.22f, top}, {cx + s * 0.22f, top}, {cx + s * 0.3f, foot}, {cx - s * 0.3f, foot}}, stone);
    for (int i = 1; i < 4; ++i) {
        const float t = static_cast<float>(i) / 4, ry = top + (foot - top) * t, half = s * (0.22f + 0.08f * t) - 2;
        line(c, {cx - half, ry}, {cx + half, ry}, 2, scaled(stone, 0.7f));
    }
    const Point turret{cx, top - s * 0.04f};
    const Rgba glowColor = kind == 3 ? Rgba{120, 210, 255, 200} : Rgba{160, 200, 255, 200};
    switch (kind) {
        case 1:
            line(c, turret, {fx + fw * 0.98f, turret.y - s * 0.08f}, s * 0.07f + 4, kInk);
            line(c, turret, {fx + fw * 0.98f, turret.y - s * 0.08f}, s * 0.07f, scaled(color, 0.8f));
            c.fillRect(static_cast<int>(cx + s * 0.1f), static_cast<int>(turret.y - s * 0.2f),
                       static_cast<int>(s * 0.2f), static_cast<int>(s * 0.07f), kInk);
            break;
        case 2:
            line(c, turret, {turret.x + s * 0.4f, turret.y - s * 0.3f}, s * 0.2f + 4, kInk);
            line(c, turret, {turret.x + s * 0.4f, turret.y - s * 0.3f}, s * 0.2f, scaled(color, 0.85f));
            break;
        case 3:
            glow(c, {turret.x, turret.y - s * 0.25f}, s * 0.3f, s * 0.3f, glowColor);
            pasteFigure(c, "gem", Rgba{150, 220, 255, 255}, static_cast<int>(turret.x - s * 0.17f),
                        static_cast<int>(turret.y - s * 0.5f), static_cast<int>(s * 0.34f),
                        static_cast<int>(s * 0.34f));
            break;
        default:
            for (int i = 0; i < 4; ++i)
                ring(c, {turret.x, turret.y - s * (0.1f + 0.08f * static_cast<float>(i))}, s * 0.12f, s * 0.07f,
                     i % 2 == 0 ? Rgba{200, 150, 60, 255} : Rgba{230, 190, 90, 255});
            glow(c, {turret.x, turret.y - s * 0.45f}, s * 0.2f, s * 0.2f, glowColor);
            ellipse(c, {turret.x, turret.y - s * 0.45f}, s * 0.05f, s * 0.05f, Rgba{240, 250, 255, 255});
            break;
    }
    ellipse(c, turret, s * 0.16f + 2, s * 0.16f + 2, kInk);
    ellipse(c, turret, s * 0.16f, s * 0.16f, color);
    ellipse(c, {turret.x - s * 0.05f, turret.y - s * 0.05f}, s * 0.05f, s * 0.04f, scaled(color, 1.4f));
}

// The weapon of a weapon picture by its number: cannons (1xx) or towers (2xx), the kind in the
// tens, the skin in the units.
void weaponOn(Canvas& c, int v, int x, int y, int w, int h) {
    static const Rgba skins[] = {{112, 122, 134, 255}, {110, 122, 60, 255}, {232, 184, 48, 255}, {170, 60, 60, 255}};
    const Rgba color = skins[v % 10 % 4];
    const int kind = v / 10 % 10;
    if (v / 100 == 2) {
        towerOn(c, kind, color, x, y, w, h);
        return;
    }
    // Longer barrels for the rifles, stubby ones for the shotguns, heavy for the heavy guns.
    const float len[] = {1.0f, 0.95f, 0.7f, 1.0f, 0.9f}, thick[] = {1.0f, 0.7f, 1.2f, 1.4f, 0.9f};
    const int bw = static_cast<int>(w * len[kind % 5]), bh = static_cast<int>(h * 0.6f * thick[kind % 5]);
    // The mount under the gun's pivot, standing on the bottom of the box.
    const float pivotX = static_cast<float>(x + (w - bw) / 2) + bw * 0.3f, pivotY = static_cast<float>(y + h / 2);
    const float foot = static_cast<float>(y + h), half = w * 0.1f;
    polygon(c,
            {{pivotX - half - 3, pivotY},
             {pivotX + half + 3, pivotY},
             {pivotX + half * 1.6f + 3, foot + 3},
             {pivotX - half * 1.6f - 3, foot + 3}},
            kInk);
    polygon(
        c,
        {{pivotX - half, pivotY}, {pivotX + half, pivotY}, {pivotX + half * 1.6f, foot}, {pivotX - half * 1.6f, foot}},
        Rgba{64, 70, 80, 255});
    c.fillRect(static_cast<int>(pivotX - half * 1.6f), static_cast<int>(foot - h * 0.08f),
               static_cast<int>(half * 3.2f), static_cast<int>(h * 0.08f), Rgba{44, 48, 56, 255});
    pasteFigure(c, "cannon", color, x + (w - bw) / 2, y + (h - bh) / 2, bw, bh);
    if (kind == 4)
        glow(c, {static_cast<float>(x + (w + bw) / 2), static_cast<float>(y + h / 2)}, w * 0.08f, h * 0.12f,
             Rgba{90, 220, 255, 220});
}

void weaponShow(Frame f, Rgba c, int v) {
    glow(f.canvas, f.at(0.5f, 0.5f), f.w() * 0.5f, f.h() * 0.5f, withAlpha(c, 120));
    ellipse(f.canvas, f.at(0.5f, 0.86f), f.w() * 0.36f, f.h() * 0.07f, Rgba{0, 0, 0, 90});
    weaponOn(f.canvas, v, static_cast<int>(f.w() * 0.1f), static_cast<int>(f.h() * 0.1f),
             static_cast<int>(f.w() * 0.8f), static_cast<int>(f.h() * 0.76f));
}

void weaponThumb(Frame f, Rgba c, int v) {
    plate(f.canvas, c);
    weaponOn(f.canvas, v, static_cast<int>(f.w() * 0.08f), static_cast<int>(f.h() * 0.1f),
             static_cast<int>(f.w() * 0.84f), static_cast<int>(f.h() * 0.8f));
}

// A weapon's skill as an emblem: a disc in the skill's colour with its effect on it, by the
// skill's weapon type (1 cannons, 2 towers) and kind (1 to 4).
struct SkillLook {
    const char* effect;
    Rgba color;
};
SkillLook skillLookOf(int type, int kind) {
    static const SkillLook cannons[] = {{"grenade", {120, 160, 90, 255}},       // grenade
                                        {"barbed_wire", {200, 160, 100, 255}},  // barbed wall
                                        {"explosion", {255, 170, 60, 255}},     // heavy bomb
                                        {"streak", {80, 220, 255, 255}}};       // laser beam
    static const SkillLook towers[] = {{"rocket", {210, 80, 60, 255}},          // rocket barrage
                                       {"flames", {255, 90, 30, 255}},          // napalm
                                       {"frost", {120, 200, 255, 255}},         // liquid nitrogen
                                       {"bolt", {170, 200, 255, 255}}};         // lightning
    const int index = std::clamp(kind, 1, 4) - 1;
    return type == 2 ? towers[index] : cannons[index];
}

void skillEmblem(Frame f, const SkillLook& look, float size) {
    badge(f, scaled(look.color, 0.4f), 0);
    const int s = static_cast<int>(std::min(f.w(), f.h()) * size);
    pasteFigure(f.canvas, look.effect, look.color, (f.canvas.width() - s) / 2, (f.canvas.height() - s) / 2, s, s);
}

// The skill button's icon: skill_icon_<type><kind>.
void skillIcon(Frame f, Rgba, int v) { skillEmblem(f, skillLookOf(v / 10 % 10, v % 10), 0.66f); }

// The skill's large picture: skill_show_<type><kind><skin>, with a star for each skin above the
// first.
void skillShow(Frame f, Rgba, int v) {
    skillEmblem(f, skillLookOf(v / 100 % 10, v / 10 % 10), 0.7f);
    const int stars = std::min(v % 10 + 1, 3);
    for (int i = 0; i < stars; ++i)
        star(f.canvas, f.at(0.5f + 0.14f * (static_cast<float>(i) - static_cast<float>(stars - 1) / 2.0f), 0.86f),
             f.w() * 0.07f, f.w() * 0.03f, 5, -kPi / 2, Rgba{255, 220, 90, 255});
}

// A pile of gems that grows with the pack's number.
void gemPile(Frame f, Rgba c, int v) {
    const int count = std::clamp(v, 1, 6) + 1;
    glow(f.canvas, f.at(0.5f, 0.6f), f.w() * 0.5f, f.h() * 0.45f, withAlpha(c, 70 + 20 * count));
    for (int i = 0; i < count; ++i) {
        const float row = static_cast<float>(i % 3), lift = static_cast<float>(i / 3);
        const int s = static_cast<int>(f.h() * 0.42f);
        const int x = static_cast<int>(f.w() * (0.22f + 0.28f * row) - s / 2 + (lift > 0 ? f.w() * 0.12f : 0));
        const int y = static_cast<int>(f.h() * (0.46f - 0.24f * lift));
        pasteFigure(f.canvas, "gem", c, x, y, s, s);
    }
}

using Painter = std::function<void(Frame, Rgba, int)>;

const std::map<std::string, Painter>& painters() {
    static const std::map<std::string, Painter> table = {
        {"panel", panel},
        {"popup", popup},
        {"tab", tab},
        {"cell", cell},
        {"highlight", highlight},
        {"head_frame", headFrame},
        {"badge", badge},
        {"dot", dot},
        {"toggle", toggle},
        {"gloss", gloss},
        {"sheen", sheen},
        {"sweep", sweep},
        {"glass", glass},
        {"strike", strike},
        {"solid", solid},
        {"pointer", pointer},
        {"bulbs", bulbs},
        {"boss_frame", bossFrame},
        {"medal", medal},
        {"head", head},
        {"actor", actor},
        {"vip", vip},
        {"rank_badge", rankBadge},
        {"level_badge", levelBadge},
        {"difficulty", difficulty},
        {"flag", flag},
        {"weapon_show", weaponShow},
        {"weapon_thumb", weaponThumb},
        {"skill_show", skillShow},
        {"skill_icon", skillIcon},
        {"gem_pile", gemPile},
        // Pictures that are words: the caption or the digits are all they show.
        {"lettering", [](Frame, Rgba, int) {}},
        {"digits", [](Frame, Rgba, int) {}},
    };
    return table;
}

}  // namespace

bool isUiFigure(const std::string& figure) { return painters().count(figure) != 0; }

bool drawUiFigure(Canvas& canvas, const std::string& figure, Rgba color, int variant) {
    auto it = painters().find(figure);
    if (it == painters().end()) return false;
    it->second(Frame{canvas}, color, variant);
    return true;
}

}  // namespace assetgen
