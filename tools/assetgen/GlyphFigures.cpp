/*
 * Draws small interface symbols by name, each described once in fractions of a square and so
 * usable at any canvas size. A table maps the name to a function that issues shapes through a Pen,
 * and drawGlyphFigure runs that function three times with a Pen for a different pass. The Pen
 * alone decides how much a shape is grown and whether the requested colour counts, so the glyph
 * functions need not know which pass they serve. Within a pass later shapes cover earlier ones,
 * which makes the order of calls part of each picture.
 */
#include "tools/assetgen/GlyphFigures.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <numbers>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

#include "tools/assetgen/FigureDrawing.h"

namespace assetgen {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
// Also the fixed dark colour of inner marks such as keyholes and eye sockets.
const Rgba kInk{26, 24, 30, 255};

// Draws in units of the canvas' largest centred square. A glyph is drawn three times: a soft
// shadow, the dark outline (every shape grown by the outline's width), and the face; parts given
// as details appear on the face only.
class Pen {
public:
    enum class Pass { Shadow, Outline, Face };

    // Works out the square in pixels. A canvas of 200 x 100 gives side 100, ox 50 and oy 0, with a
    // growth of 4.5 and a shadow shift of 3.5. Both have a floor of one pixel so that tiny
    // pictures keep their edge.
    Pen(Canvas& canvas, Rgba color, Pass pass) : canvas_(canvas), color_(color), pass_(pass) {
        side_ = static_cast<float>(std::min(canvas.width(), canvas.height()));
        ox_ = (static_cast<float>(canvas.width()) - side_) / 2;
        oy_ = (static_cast<float>(canvas.height()) - side_) / 2;
        grow_ = pass == Pass::Face ? 0 : std::max(1.0f, side_ * 0.045f);
        // Only y moves, so the shadow falls straight down and shows below the outline, which has
        // the same growth.
        if (pass == Pass::Shadow) oy_ += std::max(1.0f, side_ * 0.035f);
    }

    // Turns fractions into pixels, y running downward: on the 200 x 100 canvas (0.5, 0.5) is (100,
    // 50).
    Point at(float x, float y) const { return {ox_ + x * side_, oy_ + y * side_}; }
    // The face's colour scaled; the outline's or the shadow's colour on the other passes.
    Rgba tone(float factor = 1) const { return face() ? scaled(color_, factor) : ink(); }
    bool face() const { return pass_ == Pass::Face; }

    // The growth counts on both sides of the stroke: 0.16 on a side of 100 is 16 pixels on the
    // face and 25 on the outline.
    void line(float x0, float y0, float x1, float y1, float t, std::optional<Rgba> c = {}) {
        assetgen::line(canvas_, at(x0, y0), at(x1, y1), t * side_ + 2 * grow_, pick(c));
    }
    // An open run of separate strokes; fewer than two points draw nothing.
    void path(const std::vector<std::pair<float, float>>& points, float t, std::optional<Rgba> c = {}) {
        for (size_t i = 1; i < points.size(); ++i)
            line(points[i - 1].first, points[i - 1].second, points[i].first, points[i].second, t, c);
    }
    // A closed shape, the last point joining the first.
    void poly(const std::vector<std::pair<float, float>>& points, std::optional<Rgba> c = {}) {
        std::vector<Point> pts;
        for (const auto& [x, y] : points) pts.push_back(at(x, y));
        polygon(canvas_, pts, pick(c));
        // The fill cannot be grown directly, so its edges are stroked. Half of each stroke lies
        // outside the shape, which widens it by exactly the growth.
        if (grow_ > 0) {
            for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++)
                assetgen::line(canvas_, pts[j], pts[i], 2 * grow_, pick(c));
        }
    }
    void disc(float x, float y, float r, std::optional<Rgba> c = {}) {
        ellipse(canvas_, at(x, y), r * side_ + grow_, r * side_ + grow_, pick(c));
    }
    // The outline needs a rim on both edges, so the hole shrinks as the outside grows. The clamp
    // keeps a small hole from getting a negative radius.
    void ring(float x, float y, float outer, float inner, std::optional<Rgba> c = {}) {
        assetgen::ring(canvas_, at(x, y), outer * side_ + grow_, std::max(0.0f, inner * side_ - grow_), pick(c));
    }
    // Here (x, y) is the top-left corner, not the middle as with disc and ring. Everything is cut
    // to whole pixels, so a growth of 4.5 counts as 4; the corner radius grows too, to keep the
    // rim even round the corners.
    void box(float x, float y, float w, float h, float r, std::optional<Rgba> c = {}) {
        const Point p = at(x, y);
        const int g = static_cast<int>(grow_);
        canvas_.fillRoundRect(static_cast<int>(p.x) - g, static_cast<int>(p.y) - g, static_cast<int>(w * side_) + 2 * g,
                              static_cast<int>(h * side_) + 2 * g, static_cast<int>(r * side_) + g, pick(c));
    }
    // Outer and inner points alternate, starting with a spike straight up. Five spikes make ten
    // points, 36 degrees apart.
    void star(float x, float y, float outer, float inner, int spikes, std::optional<Rgba> c = {}) {
        std::vector<std::pair<float, float>> points;
        for (int i = 0; i < spikes * 2; ++i) {
            const float r = i % 2 == 0 ? outer : inner;
            const float a = -kPi / 2 + static_cast<float>(i) * kPi / static_cast<float>(spikes);
            points.push_back({x + r * std::cos(a), y + r * std::sin(a)});
        }
        poly(points, c);
    }
    // Shapes on the face only: inner marks that the outline does not ring.
    template <typename Draw>
    void detail(Draw draw) {
        if (face()) draw();
    }

private:
    Rgba ink() const { return pass_ == Pass::Shadow ? Rgba{0, 0, 0, 80} : kInk; }
    // Colours passed by a glyph count on the face only; elsewhere the pass's ink replaces them.
    // Without one the face takes the glyph's own colour.
    Rgba pick(std::optional<Rgba> c) const { return face() ? c.value_or(color_) : ink(); }

    Canvas& canvas_;
    Rgba color_;
    Pass pass_;
    // All in pixels: the square's side, its top-left corner and the growth per edge.
    float side_ = 0, ox_ = 0, oy_ = 0, grow_ = 0;
};

using Glyph = std::function<void(Pen&)>;

void arrow(Pen& p, float turn) {
    // An arrow pointing right, turned by `turn` about the middle.
    const float c = std::cos(turn), s = std::sin(turn);
    // As y runs downward, a positive turn is clockwise: at kPi / 2 the tip (0.88, 0.5) moves to
    // (0.5, 0.88), pointing down.
    auto rot = [&](float x, float y) {
        return std::pair{0.5f + (x - 0.5f) * c - (y - 0.5f) * s, 0.5f + (x - 0.5f) * s + (y - 0.5f) * c};
    };
    p.poly({rot(0.14f, 0.4f), rot(0.52f, 0.4f), rot(0.52f, 0.2f), rot(0.88f, 0.5f), rot(0.52f, 0.8f), rot(0.52f, 0.6f),
            rot(0.14f, 0.6f)});
}

// The same turning as in arrow, but for an open stroke instead of a filled shape.
void chevron(Pen& p, float turn) {
    const float c = std::cos(turn), s = std::sin(turn);
    auto rot = [&](float x, float y) {
        return std::pair{0.5f + (x - 0.5f) * c - (y - 0.5f) * s, 0.5f + (x - 0.5f) * s + (y - 0.5f) * c};
    };
    p.path({rot(0.36f, 0.2f), rot(0.66f, 0.5f), rot(0.36f, 0.8f)}, 0.14f);
}

void padlock(Pen& p) {
    // The body is drawn over the ring's lower half, leaving only the upper arc as the shackle.
    p.ring(0.5f, 0.4f, 0.22f, 0.13f, p.tone(0.8f));
    p.box(0.22f, 0.42f, 0.56f, 0.44f, 0.08f);
    p.detail([&] {
        p.box(0.22f, 0.42f, 0.56f, 0.1f, 0.05f, p.tone(1.2f));
        p.disc(0.5f, 0.6f, 0.06f, kInk);
        p.line(0.5f, 0.6f, 0.5f, 0.74f, 0.05f, kInk);
    });
}

void gear(Pen& p) {
    std::vector<std::pair<float, float>> teeth;
    // Sixteen steps of 22.5 degrees alternate between tooth and gap, giving eight teeth. Two
    // points per step, 0.12 radians to either side, make the tops flat.
    for (int i = 0; i < 16; ++i) {
        const float a = static_cast<float>(i) * kPi / 8, r = i % 2 == 0 ? 0.42f : 0.32f;
        teeth.push_back({0.5f + r * std::cos(a - 0.12f), 0.5f + r * std::sin(a - 0.12f)});
        teeth.push_back({0.5f + r * std::cos(a + 0.12f), 0.5f + r * std::sin(a + 0.12f)});
    }
    p.poly(teeth);
    p.detail([&] {
        p.disc(0.5f, 0.5f, 0.2f, p.tone(0.75f));
        p.disc(0.5f, 0.5f, 0.1f, kInk);
    });
}

void envelope(Pen& p) {
    p.box(0.12f, 0.24f, 0.76f, 0.52f, 0.05f);
    p.detail([&] {
        p.path({{0.14f, 0.27f}, {0.5f, 0.54f}, {0.86f, 0.27f}}, 0.05f, p.tone(0.6f));
        p.path({{0.14f, 0.74f}, {0.4f, 0.5f}}, 0.035f, p.tone(0.7f));
        p.path({{0.86f, 0.74f}, {0.6f, 0.5f}}, 0.035f, p.tone(0.7f));
    });
}

void energy(Pen& p) {
    p.poly({{0.58f, 0.06f}, {0.22f, 0.56f}, {0.46f, 0.56f}, {0.38f, 0.94f}, {0.78f, 0.4f}, {0.54f, 0.4f}});
    p.detail([&] { p.poly({{0.55f, 0.14f}, {0.3f, 0.5f}, {0.42f, 0.5f}}, p.tone(1.3f)); });
}

// The roof's corners at 0.1 and 0.9 overhang the walls at 0.22 and 0.78.
void house(Pen& p) {
    p.poly(
        {{0.5f, 0.12f}, {0.9f, 0.48f}, {0.78f, 0.48f}, {0.78f, 0.86f}, {0.22f, 0.86f}, {0.22f, 0.48f}, {0.1f, 0.48f}});
    p.detail([&] { p.box(0.42f, 0.6f, 0.16f, 0.26f, 0.02f, p.tone(0.55f)); });
}

void restart(Pen& p) {
    // Three quarters of a circle with the arrowhead at its open end.
    std::vector<std::pair<float, float>> arc;
    // Runs clockwise from -63 degrees through 270 degrees, in 20 strokes between 21 points.
    for (int i = 0; i <= 20; ++i) {
        const float a = -kPi * 0.35f + static_cast<float>(i) * kPi * 1.5f / 20;
        arc.push_back({0.5f + 0.3f * std::cos(a), 0.52f + 0.3f * std::sin(a)});
    }
    p.path(arc, 0.12f);
    // The head sits where the arc starts, at about (0.64, 0.25), not where it ends.
    const auto tip = arc.front();
    p.poly({{tip.first - 0.16f, tip.second - 0.02f},
            {tip.first + 0.14f, tip.second - 0.1f},
            {tip.first + 0.06f, tip.second + 0.2f}});
}

// Head and shoulders stay 0.03 apart on the face; the grown outlines close that gap with ink.
void person(Pen& p) {
    p.disc(0.5f, 0.32f, 0.17f);
    p.poly({{0.18f, 0.88f}, {0.26f, 0.6f}, {0.4f, 0.52f}, {0.6f, 0.52f}, {0.74f, 0.6f}, {0.82f, 0.88f}});
}

void pencil(Pen& p) {
    p.poly({{0.7f, 0.14f}, {0.86f, 0.3f}, {0.36f, 0.8f}, {0.2f, 0.64f}});
    p.poly({{0.2f, 0.64f}, {0.36f, 0.8f}, {0.14f, 0.86f}}, p.tone(0.8f));
    // The end is pink whatever the glyph's colour.
    p.detail([&] { p.poly({{0.7f, 0.14f}, {0.86f, 0.3f}, {0.8f, 0.36f}, {0.64f, 0.2f}}, Rgba{230, 110, 110, 255}); });
}

void magnifier(Pen& p) {
    p.line(0.58f, 0.58f, 0.84f, 0.84f, 0.14f);
    p.ring(0.42f, 0.42f, 0.28f, 0.18f);
    // The glass is translucent and slightly smaller than the hole of 0.18, so a dark rim stays
    // round it.
    p.detail([&] { p.disc(0.42f, 0.42f, 0.17f, Rgba{160, 210, 255, 120}); });
}

void gift(Pen& p) {
    p.box(0.16f, 0.44f, 0.68f, 0.44f, 0.04f);
    p.box(0.12f, 0.3f, 0.76f, 0.16f, 0.04f, p.tone(1.15f));
    // As details the ribbon and bows get neither outline nor shadow, even where the bows rise
    // above the lid.
    p.detail([&] {
        p.box(0.45f, 0.3f, 0.1f, 0.58f, 0.0f, Rgba{240, 200, 70, 255});
        p.ring(0.38f, 0.24f, 0.1f, 0.05f, Rgba{240, 200, 70, 255});
        p.ring(0.62f, 0.24f, 0.1f, 0.05f, Rgba{240, 200, 70, 255});
    });
}

void calendar(Pen& p) {
    p.box(0.14f, 0.2f, 0.72f, 0.66f, 0.06f, Rgba{244, 240, 230, 255});
    // Shares the page's top edge and covers its upper part as a coloured header.
    p.box(0.14f, 0.2f, 0.72f, 0.18f, 0.06f);
    p.detail([&] {
        // Twelve days, of which the third in the middle row takes the glyph's colour.
        for (int row = 0; row < 3; ++row)
            for (int col = 0; col < 4; ++col)
                p.box(0.2f + 0.155f * static_cast<float>(col), 0.46f + 0.12f * static_cast<float>(row), 0.1f, 0.08f,
                      0.01f, row == 1 && col == 2 ? p.tone() : Rgba{170, 170, 180, 255});
    });
    // Outside the detail block, so that the two binding pegs are outlined where they stick out
    // above the page.
    p.line(0.32f, 0.12f, 0.32f, 0.28f, 0.06f, Rgba{90, 90, 100, 255});
    p.line(0.68f, 0.12f, 0.68f, 0.28f, 0.06f, Rgba{90, 90, 100, 255});
}

void skull(Pen& p) {
    p.disc(0.5f, 0.42f, 0.3f);
    p.box(0.34f, 0.56f, 0.32f, 0.26f, 0.06f);
    p.detail([&] {
        p.disc(0.39f, 0.44f, 0.08f, kInk);
        p.disc(0.61f, 0.44f, 0.08f, kInk);
        p.poly({{0.5f, 0.54f}, {0.45f, 0.64f}, {0.55f, 0.64f}}, kInk);
        for (const float x : {0.42f, 0.5f, 0.58f}) p.line(x, 0.72f, x, 0.82f, 0.025f, kInk);
    });
}

void shield(Pen& p) {
    p.poly({{0.5f, 0.08f}, {0.86f, 0.22f}, {0.8f, 0.62f}, {0.5f, 0.92f}, {0.2f, 0.62f}, {0.14f, 0.22f}});
    // Darkens the right half only, which makes the shield look ridged along its middle.
    p.detail([&] { p.poly({{0.5f, 0.16f}, {0.78f, 0.27f}, {0.73f, 0.6f}, {0.5f, 0.84f}}, p.tone(0.75f)); });
}

void flame(Pen& p) {
    p.poly({{0.5f, 0.06f},
            {0.78f, 0.42f},
            {0.8f, 0.66f},
            {0.66f, 0.88f},
            {0.34f, 0.88f},
            {0.2f, 0.66f},
            {0.26f, 0.46f},
            {0.38f, 0.56f}});
    p.detail([&] {
        p.poly({{0.52f, 0.4f}, {0.66f, 0.64f}, {0.6f, 0.84f}, {0.4f, 0.84f}, {0.36f, 0.68f}}, Rgba{255, 230, 110, 255});
    });
}

void trident(Pen& p) {
    p.line(0.5f, 0.3f, 0.5f, 0.92f, 0.08f);
    // One stroke makes both side prongs and the bar that joins them.
    p.path({{0.24f, 0.12f}, {0.24f, 0.36f}, {0.76f, 0.36f}, {0.76f, 0.12f}}, 0.08f);
    p.poly({{0.5f, 0.06f}, {0.58f, 0.26f}, {0.42f, 0.26f}});
}

void crown(Pen& p) {
    p.poly({{0.12f, 0.3f}, {0.32f, 0.5f}, {0.5f, 0.2f}, {0.68f, 0.5f}, {0.88f, 0.3f}, {0.8f, 0.78f}, {0.2f, 0.78f}});
    p.detail([&] {
        p.box(0.2f, 0.66f, 0.6f, 0.12f, 0.02f, p.tone(0.8f));
        p.disc(0.5f, 0.56f, 0.06f, Rgba{220, 60, 60, 255});
    });
}

void podium(Pen& p) {
    // The three steps differ in height but share a floor: 0.34 + 0.54, 0.52 + 0.36 and 0.62 + 0.26
    // all end at 0.88.
    p.box(0.36f, 0.34f, 0.28f, 0.54f, 0.02f);
    p.box(0.1f, 0.52f, 0.26f, 0.36f, 0.02f, p.tone(0.8f));
    p.box(0.64f, 0.62f, 0.26f, 0.26f, 0.02f, p.tone(0.65f));
    p.star(0.5f, 0.18f, 0.14f, 0.06f, 5, Rgba{255, 214, 70, 255});
}

void medalGlyph(Pen& p) {
    p.poly({{0.3f, 0.08f}, {0.46f, 0.08f}, {0.56f, 0.44f}, {0.4f, 0.44f}}, Rgba{200, 60, 50, 255});
    p.poly({{0.7f, 0.08f}, {0.54f, 0.08f}, {0.44f, 0.44f}, {0.6f, 0.44f}}, Rgba{60, 100, 200, 255});
    // Comes after the crossed ribbons to cover their lower ends: its top is at 0.38, theirs end at
    // 0.44.
    p.disc(0.5f, 0.64f, 0.26f);
    p.detail([&] { p.star(0.5f, 0.64f, 0.16f, 0.07f, 5, p.tone(0.7f)); });
}

void hand(Pen& p) {
    // A pointing hand, the finger up.
    p.box(0.42f, 0.06f, 0.16f, 0.5f, 0.08f);
    // Overlaps the finger from 0.4 to 0.56 in the same colour, so no seam shows.
    p.box(0.26f, 0.4f, 0.5f, 0.46f, 0.12f);
    p.detail([&] {
        for (const float x : {0.3f, 0.62f}) p.line(x, 0.46f, x, 0.56f, 0.03f, p.tone(0.7f));
    });
}

void tag(Pen& p) {
    p.poly({{0.14f, 0.5f}, {0.4f, 0.18f}, {0.86f, 0.18f}, {0.86f, 0.82f}, {0.4f, 0.82f}});
    // The hole is painted in ink, not cut out.
    p.detail([&] { p.disc(0.36f, 0.5f, 0.06f, kInk); });
}

void film(Pen& p) {
    p.box(0.1f, 0.26f, 0.56f, 0.48f, 0.06f);
    // The point at 0.62 lies inside the body, which ends at 0.66, so the two parts join.
    p.poly({{0.62f, 0.5f}, {0.9f, 0.28f}, {0.9f, 0.72f}});
    p.detail([&] { p.poly({{0.3f, 0.38f}, {0.48f, 0.5f}, {0.3f, 0.62f}}, kInk); });
}

void compass(Pen& p) {
    p.ring(0.5f, 0.5f, 0.4f, 0.32f);
    // The needle's halves share their base at y 0.5; the upper one is always red, the lower one
    // takes the glyph's colour.
    p.poly({{0.5f, 0.16f}, {0.6f, 0.5f}, {0.4f, 0.5f}}, Rgba{220, 60, 50, 255});
    p.poly({{0.5f, 0.84f}, {0.6f, 0.5f}, {0.4f, 0.5f}});
    p.detail([&] { p.disc(0.5f, 0.5f, 0.04f, kInk); });
}

void sleep(Pen& p) {
    // Three letters Z, each given by its top-left corner and size, shrinking as they climb to the
    // right.
    for (const auto& [x, y, s] :
         {std::tuple{0.2f, 0.5f, 0.3f}, std::tuple{0.52f, 0.3f, 0.22f}, std::tuple{0.74f, 0.12f, 0.16f}})
        p.path({{x, y}, {x + s, y}, {x, y + s}, {x + s, y + s}}, 0.07f);
}

const std::map<std::string, Glyph>& glyphs() {
    // Built on the first call and kept. An entry here is all a new glyph needs to be both
    // recognised and drawn by the two functions below.
    static const std::map<std::string, Glyph> table = {
        {"glyph_cross",
         [](Pen& p) {
             p.line(0.24f, 0.24f, 0.76f, 0.76f, 0.16f);
             p.line(0.76f, 0.24f, 0.24f, 0.76f, 0.16f);
         }},
        {"glyph_plus",
         [](Pen& p) {
             p.line(0.5f, 0.2f, 0.5f, 0.8f, 0.16f);
             p.line(0.2f, 0.5f, 0.8f, 0.5f, 0.16f);
         }},
        {"glyph_minus", [](Pen& p) { p.line(0.2f, 0.5f, 0.8f, 0.5f, 0.16f); }},
        {"glyph_check",
         [](Pen& p) {
             p.path({{0.2f, 0.52f}, {0.42f, 0.74f}, {0.82f, 0.28f}}, 0.15f);
         }},
        {"glyph_arrow_right", [](Pen& p) { arrow(p, 0); }},
        {"glyph_arrow_left", [](Pen& p) { arrow(p, kPi); }},
        {"glyph_arrow_up", [](Pen& p) { arrow(p, -kPi / 2); }},
        {"glyph_arrow_down", [](Pen& p) { arrow(p, kPi / 2); }},
        {"glyph_chevron_right", [](Pen& p) { chevron(p, 0); }},
        {"glyph_chevron_left", [](Pen& p) { chevron(p, kPi); }},
        {"glyph_chevron_up", [](Pen& p) { chevron(p, -kPi / 2); }},
        {"glyph_chevron_down", [](Pen& p) { chevron(p, kPi / 2); }},
        {"glyph_play",
         [](Pen& p) {
             p.poly({{0.3f, 0.18f}, {0.82f, 0.5f}, {0.3f, 0.82f}});
         }},
        {"glyph_skip",
         [](Pen& p) {
             p.poly({{0.12f, 0.22f}, {0.5f, 0.5f}, {0.12f, 0.78f}});
             // Starts at 0.48, just before the first triangle's tip at 0.5, so the pair reads as
             // one sign.
             p.poly({{0.48f, 0.22f}, {0.86f, 0.5f}, {0.48f, 0.78f}});
         }},
        {"glyph_info",
         [](Pen& p) {
             p.disc(0.5f, 0.2f, 0.09f);
             p.box(0.42f, 0.36f, 0.16f, 0.48f, 0.04f);
         }},
        {"glyph_exclamation",
         [](Pen& p) {
             p.poly({{0.38f, 0.1f}, {0.62f, 0.1f}, {0.56f, 0.62f}, {0.44f, 0.62f}});
             p.disc(0.5f, 0.8f, 0.09f);
         }},
        {"glyph_lock", padlock},
        {"glyph_gear", gear},
        {"glyph_mail", envelope},
        {"glyph_energy", energy},
        {"glyph_home", house},
        {"glyph_restart", restart},
        {"glyph_person", person},
        {"glyph_pencil", pencil},
        {"glyph_search", magnifier},
        {"glyph_gift", gift},
        {"glyph_calendar", calendar},
        {"glyph_skull", skull},
        {"glyph_shield", shield},
        {"glyph_flame", flame},
        {"glyph_trident", trident},
        {"glyph_crown", crown},
        {"glyph_podium", podium},
        {"glyph_medal", medalGlyph},
        {"glyph_hand", hand},
        {"glyph_tag", tag},
        {"glyph_film", film},
        {"glyph_compass", compass},
        {"glyph_sleep", sleep},
        {"glyph_star", [](Pen& p) { p.star(0.5f, 0.54f, 0.44f, 0.19f, 5); }},
        {"glyph_star_four", [](Pen& p) { p.star(0.5f, 0.5f, 0.46f, 0.14f, 4); }},
        {"glyph_dot", [](Pen& p) { p.disc(0.5f, 0.5f, 0.3f); }},
    };
    return table;
}

}  // namespace

bool isGlyphFigure(const std::string& figure) { return glyphs().count(figure) != 0; }

bool drawGlyphFigure(Canvas& canvas, const std::string& figure, Rgba color) {
    auto it = glyphs().find(figure);
    if (it == glyphs().end()) return false;
    // Each pass covers the whole glyph before the next begins; otherwise the outline of a later
    // part would be painted over the face of an earlier one.
    for (const Pen::Pass pass : {Pen::Pass::Shadow, Pen::Pass::Outline, Pen::Pass::Face}) {
        Pen pen(canvas, color, pass);
        it->second(pen);
    }
    return true;
}

}  // namespace assetgen
