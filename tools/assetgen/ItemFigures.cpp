/*
 * Turns an item's name and one colour into an icon, built from filled shapes laid over one
 * another. drawItemFigure looks the name up in a table of painter functions, wraps the canvas in a
 * Frame and lets the painter draw; isItemFigure asks the same table, so the two agree on which
 * names exist. Painters work from back to front: a dark silhouette, the body in the colour or a
 * shade of it, then details and shine, so the order of the calls is part of each picture. Frame's
 * own fills take fractions of the canvas, while the free functions such as ellipse and line take
 * pixels.
 */
#include "tools/assetgen/ItemFigures.h"

#include <cmath>
#include <functional>
#include <map>
#include <numbers>
#include <vector>

#include "tools/assetgen/FigureDrawing.h"
#include "tools/assetgen/Figures.h"

namespace assetgen {

namespace {

// Half a turn, used as the angle step round a circle; y grows downwards here, so -kPi / 2 points
// straight up.
constexpr float kPi = std::numbers::pi_v<float>;
const Rgba kInk{26, 24, 30, 255};
const Rgba kSteel{150, 158, 168, 255};
const Rgba kBrass{206, 164, 72, 255};
// The fourth number is the alpha, so this white only lightens what was painted before it.
const Rgba kShine{255, 255, 255, 90};

// Goes by the width alone and rounds to the nearest pixel: on a canvas 64 wide, 0.025 is 1.6 and
// gives 2, while on one 16 wide it is 0.4 and gives 0.
int px(Frame f, float fraction) { return static_cast<int>(std::lround(f.w() * fraction)); }

// A rounded rectangle with a dark rim `rim` wide (fractions of the canvas).
void box(Frame f, float x, float y, float w, float h, float radius, float rim, Rgba c) {
    // The ink goes down first and larger on all four sides, and the fill then leaves just the rim
    // of it showing. Adding the rim to the radius keeps both corners concentric, so the rim is as
    // thick round the bend as along the sides. A rim of 0 hides the ink wholly under an opaque
    // fill, which callers use for boxes without an outline.
    f.fillRoundRect(x - rim, y - rim, w + 2 * rim, h + 2 * rim, px(f, radius + rim), kInk);
    f.fillRoundRect(x, y, w, h, px(f, radius), c);
}

// The upper half of an ellipse.
void dome(Frame f, Point centre, float rx, float ry, Rgba c) {
    // Takes the centre and both radii in pixels, unlike box. The 17 points run from the left end
    // over the top to the right end, and the polygon's closing edge is the flat underside.
    std::vector<Point> points;
    for (int i = 0; i <= 16; ++i) {
        const float a = kPi * static_cast<float>(i) / 16;
        points.push_back({centre.x - rx * std::cos(a), centre.y - ry * std::sin(a)});
    }
    polygon(f.canvas, points, c);
}

// A round of ammunition standing upright: the casing below, the pointed head in the colour.
void standingRound(Frame f, float x, float top, float w, float h, Rgba head, Rgba casing) {
    // The split between head and casing lies 42% down: a round with top 0.08 and height 0.8 splits
    // at 0.416 and ends at 0.88.
    const float split = top + h * 0.42f, bottom = top + h;
    // Mixes two scales: fx is a fraction of the round's own width, fy a fraction of the canvas
    // height. The outline below uses f.at for the points that must lie e outside the round.
    auto at = [&](float fx, float fy) { return f.at(x + w * fx, fy); };
    const float e = 0.025f;
    polygon(f.canvas,
            {f.at(x - e, split), at(0.5f, top - e), f.at(x + w + e, split), f.at(x + w + e, bottom + e),
             f.at(x - e, bottom + e)},
            kInk);
    f.fillRect(x, split, w, bottom - split, casing);
    f.fillRect(x, bottom - h * 0.08f, w, h * 0.08f, scaled(casing, 0.7f));
    f.fillRect(x + w * 0.12f, split, w * 0.16f, bottom - split, Rgba{255, 255, 255, 70});
    // The head starts 0.01 below the split, overlapping the casing so that rounding to pixels
    // leaves no dark seam. From there it narrows in steps, 3% in from each side at 45% of its
    // height and 25% in at 85%, which makes the curved nose.
    polygon(f.canvas,
            {f.at(x, split + 0.01f), f.at(x + w, split + 0.01f), at(0.97f, split - (split - top) * 0.45f),
             at(0.75f, split - (split - top) * 0.85f), at(0.5f, top), at(0.25f, split - (split - top) * 0.85f),
             at(0.03f, split - (split - top) * 0.45f)},
            head);
    // line takes its thickness in pixels, hence the extra factor f.w() on a width that is itself a
    // fraction.
    line(f.canvas, at(0.28f, split - (split - top) * 0.2f), at(0.4f, split - (split - top) * 0.75f), w * 0.12f * f.w(),
         Rgba{255, 255, 255, 110});
}

// Standing rounds side by side, the head in the colour.
void rounds(Frame f, Rgba c, int count, float w, float top) {
    // The row is centred on 0.5: three rounds of width 0.2 span 0.7 and run from 0.15 to 0.85. The
    // gap is twice the 0.025 outline of a round, so the outlines of neighbours meet without
    // covering each other's bodies. A span above about 0.95 would push the outer outlines off the
    // canvas.
    const float gap = 0.05f, span = static_cast<float>(count) * w + static_cast<float>(count - 1) * gap;
    // The height is 0.86 - top, so the feet stay on one line at 0.86 whatever top is given.
    for (int i = 0; i < count; ++i)
        standingRound(f, 0.5f - span / 2 + static_cast<float>(i) * (w + gap), top, w, 0.86f - top, c, kBrass);
}

// A heavy shell: one fat steel projectile, its nose in the colour and a copper band round it.
void heavyShell(Frame f, Rgba c) {
    // The casing argument carries the steel here; the band below must come after this call and lie
    // under the split at 0.416 to sit on the steel and not on the nose.
    standingRound(f, 0.28f, 0.08f, 0.44f, 0.8f, c, Rgba{112, 120, 132, 255});
    f.fillRect(0.28f, 0.62f, 0.44f, 0.07f, Rgba{196, 110, 60, 255});
    f.fillRect(0.28f, 0.62f, 0.44f, 0.015f, Rgba{236, 160, 110, 255});
}

// A hard-hatted worker: the helmet in the colour, face and shoulders in overalls.
void worker(Frame f, Rgba c) {
    // The shoulders reach down to 1.02, past the lower edge, so the figure looks cut off by the
    // canvas and shows no rounded bottom.
    box(f, 0.16f, 0.72f, 0.68f, 0.3f, 0.14f, 0.025f, Rgba{58, 92, 156, 255});
    f.fillRect(0.3f, 0.74f, 0.06f, 0.26f, Rgba{40, 66, 116, 255});
    f.fillRect(0.64f, 0.74f, 0.06f, 0.26f, Rgba{40, 66, 116, 255});
    ellipse(f.canvas, f.at(0.5f, 0.5f), f.w() * 0.23f, f.h() * 0.25f, kInk);
    ellipse(f.canvas, f.at(0.5f, 0.5f), f.w() * 0.2f, f.h() * 0.22f, Rgba{238, 192, 150, 255});
    // Both radii come from the width, which keeps the eyes round even where the canvas is not
    // square; the head above follows both sides of the canvas.
    for (const float x : {0.42f, 0.58f}) ellipse(f.canvas, f.at(x, 0.52f), f.w() * 0.03f, f.w() * 0.03f, kInk);
    line(f.canvas, f.at(0.44f, 0.62f), f.at(0.56f, 0.62f), f.w() * 0.03f, Rgba{150, 80, 60, 255});
    // The helmet has to follow the face, since it hides the top of the head. Its flat underside at
    // 0.4 is then covered by the brim, which spans 0.37 to 0.44 and so must come last.
    dome(f, f.at(0.5f, 0.4f), f.w() * 0.27f, f.h() * 0.27f, kInk);
    dome(f, f.at(0.5f, 0.39f), f.w() * 0.24f, f.h() * 0.24f, c);
    f.fillRect(0.47f, 0.16f, 0.06f, 0.23f, scaled(c, 1.2f));
    box(f, 0.16f, 0.37f, 0.68f, 0.07f, 0.03f, 0.02f, scaled(c, 0.85f));
}

// Two metal slabs stacked: top faces in the colour, their sides darker, a shine across.
void plate(Frame f, Rgba c) {
    // The lower slab is painted first, so that the upper one, 0.2 higher, covers the back of it.
    for (const float cy : {0.5f, 0.3f}) {
        // Thickness of a slab: both side faces are the front edges of the top face moved down by
        // t.
        const float t = 0.1f;
        polygon(f.canvas,
                {f.at(0.06f, cy), f.at(0.5f, cy - 0.22f), f.at(0.94f, cy), f.at(0.94f, cy + t + 0.02f),
                 f.at(0.5f, cy + 0.24f + t), f.at(0.06f, cy + t + 0.02f)},
                kInk);
        // The left side is darkened less than the right one (0.7 against 0.5), so the light seems
        // to come from the left.
        polygon(f.canvas, {f.at(0.08f, cy), f.at(0.5f, cy + 0.2f), f.at(0.5f, cy + 0.2f + t), f.at(0.08f, cy + t)},
                scaled(c, 0.7f));
        polygon(f.canvas, {f.at(0.92f, cy), f.at(0.5f, cy + 0.2f), f.at(0.5f, cy + 0.2f + t), f.at(0.92f, cy + t)},
                scaled(c, 0.5f));
        polygon(f.canvas, {f.at(0.08f, cy), f.at(0.5f, cy - 0.2f), f.at(0.92f, cy), f.at(0.5f, cy + 0.2f)}, c);
        polygon(f.canvas, {f.at(0.3f, cy - 0.1f), f.at(0.4f, cy - 0.15f), f.at(0.7f, cy), f.at(0.6f, cy + 0.05f)},
                kShine);
        // The rivets are wider than high because the top face is seen at a slant.
        for (const Point p : {f.at(0.5f, cy - 0.13f), f.at(0.5f, cy + 0.13f), f.at(0.22f, cy), f.at(0.78f, cy)})
            ellipse(f.canvas, p, f.w() * 0.022f, f.w() * 0.016f, scaled(c, 0.55f));
    }
}

// A closed book: the cover in the colour, the pages showing at the edge, a gold star on it.
void book(Frame f, Rgba c) {
    // Three layers make the thickness: back cover, pages, front cover. The pages reach 0.8 to the
    // right and 0.88 down but the front cover only 0.76 and 0.82, so a strip of paper stays
    // visible on those two sides. Changing one layer's size changes that strip.
    box(f, 0.2f, 0.12f, 0.62f, 0.8f, 0.04f, 0.025f, scaled(c, 0.5f));
    f.fillRect(0.26f, 0.16f, 0.54f, 0.72f, Rgba{240, 232, 210, 255});
    // The lines between the pages lie at 0.82, 0.84 and 0.86, within the strip left free below the
    // front cover.
    for (int i = 0; i < 3; ++i)
        f.fillRect(0.27f, 0.82f + 0.02f * static_cast<float>(i), 0.52f, 0.006f, Rgba{190, 180, 160, 255});
    box(f, 0.2f, 0.1f, 0.56f, 0.72f, 0.04f, 0.0f, c);
    f.fillRect(0.2f, 0.1f, 0.09f, 0.72f, scaled(c, 0.65f));
    f.fillRect(0.29f, 0.1f, 0.015f, 0.72f, scaled(c, 1.3f));
    star(f.canvas, f.at(0.53f, 0.4f), f.w() * 0.15f, f.w() * 0.065f, 5, -kPi / 2, Rgba{240, 196, 64, 255});
    f.fillRect(0.38f, 0.62f, 0.3f, 0.05f, Rgba{240, 196, 64, 255});
}

// A powder keg: the barrel in the colour with iron hoops, a lit fuse on its lid.
void keg(Frame f, Rgba c) {
    box(f, 0.2f, 0.24f, 0.6f, 0.66f, 0.16f, 0.025f, c);
    for (const float x : {0.34f, 0.5f, 0.66f}) f.fillRect(x - 0.008f, 0.26f, 0.016f, 0.62f, scaled(c, 0.7f));
    // The hoops are 0.62 wide on a barrel of 0.6, so they stand out by 0.01 on each side. They
    // come after the staves, which would otherwise run across the iron.
    for (const float y : {0.34f, 0.74f}) box(f, 0.19f, y, 0.62f, 0.06f, 0.02f, 0.0f, Rgba{70, 72, 78, 255});
    ellipse(f.canvas, f.at(0.5f, 0.26f), f.w() * 0.28f, f.h() * 0.06f, scaled(c, 1.25f));
    // The fuse begins at 0.24, on the lid painted just before, and ends beside the spark, whose
    // glow has to lie beneath the star.
    line(f.canvas, f.at(0.5f, 0.24f), f.at(0.6f, 0.14f), f.w() * 0.035f, kInk);
    glow(f.canvas, f.at(0.63f, 0.11f), f.w() * 0.14f, f.w() * 0.14f, Rgba{255, 200, 60, 230});
    star(f.canvas, f.at(0.63f, 0.11f), f.w() * 0.09f, f.w() * 0.035f, 6, 0, Rgba{255, 240, 160, 255});
    f.fillRect(0.3f, 0.5f, 0.4f, 0.12f, Rgba{30, 26, 24, 230});
    star(f.canvas, f.at(0.5f, 0.56f), f.w() * 0.07f, f.w() * 0.03f, 8, 0, Rgba{236, 90, 40, 255});
}

// An explosive core: a dark steel sphere split by a band that glows in the colour.
void core(Frame f, Rgba c) {
    glow(f.canvas, f.at(0.5f, 0.52f), f.w() * 0.5f, f.h() * 0.5f, withAlpha(c, 150));
    ellipse(f.canvas, f.at(0.5f, 0.52f), f.w() * 0.36f, f.w() * 0.36f, kInk);
    ellipse(f.canvas, f.at(0.5f, 0.52f), f.w() * 0.33f, f.w() * 0.33f, Rgba{64, 68, 78, 255});
    // The band is as wide as the sphere, 0.5 plus and minus 0.33. Its square corners do not stick
    // out: on a square canvas the steel is still 0.326 wide to each side at the band's edge, and
    // the ink outside it reaches 0.36.
    f.fillRect(0.17f, 0.47f, 0.66f, 0.1f, c);
    // From here the parts share the sphere's centre and shrink, so each one leaves a ring of the
    // one before; a larger part painted later would hide the smaller.
    ring(f.canvas, f.at(0.5f, 0.52f), f.w() * 0.17f, f.w() * 0.11f, Rgba{100, 104, 114, 255});
    ellipse(f.canvas, f.at(0.5f, 0.52f), f.w() * 0.11f, f.w() * 0.11f, scaled(c, 1.3f));
    ellipse(f.canvas, f.at(0.5f, 0.52f), f.w() * 0.05f, f.w() * 0.05f, Rgba{255, 250, 220, 255});
    glow(f.canvas, f.at(0.38f, 0.36f), f.w() * 0.12f, f.w() * 0.08f, Rgba{255, 255, 255, 110});
    f.fillRect(0.44f, 0.12f, 0.12f, 0.08f, kSteel);
}

// A loaf of bread: a crust in the colour, scored across the top.
void bread(Frame f, Rgba c) {
    ellipse(f.canvas, f.at(0.5f, 0.58f), f.w() * 0.44f, f.h() * 0.3f, kInk);
    ellipse(f.canvas, f.at(0.5f, 0.58f), f.w() * 0.41f, f.h() * 0.27f, scaled(c, 0.7f));
    // Both crust ellipses have their top at 0.31, but the dark one ends at 0.85 and the light one
    // at 0.77. The 0.08 left over is the shaded underside.
    ellipse(f.canvas, f.at(0.5f, 0.54f), f.w() * 0.39f, f.h() * 0.23f, c);
    glow(f.canvas, f.at(0.42f, 0.44f), f.w() * 0.28f, f.h() * 0.12f, Rgba{255, 230, 170, 120});
    for (const float x : {0.3f, 0.46f, 0.62f})
        line(f.canvas, f.at(x, 0.62f), f.at(x + 0.1f, 0.4f), f.w() * 0.05f, Rgba{246, 222, 164, 255});
}

// A tool box in the colour with its handle, and a wrench across it.
void toolkit(Frame f, Rgba c) {
    const Rgba grip{60, 62, 68, 255};
    // The handle comes before the box, which covers the lower ends of its posts: they run to 0.42,
    // while the box begins at 0.38.
    line(f.canvas, f.at(0.36f, 0.42f), f.at(0.36f, 0.24f), f.w() * 0.07f, grip);
    line(f.canvas, f.at(0.64f, 0.42f), f.at(0.64f, 0.24f), f.w() * 0.07f, grip);
    line(f.canvas, f.at(0.36f, 0.24f), f.at(0.64f, 0.24f), f.w() * 0.07f, grip);
    box(f, 0.1f, 0.38f, 0.8f, 0.48f, 0.05f, 0.025f, c);
    f.fillRect(0.1f, 0.38f, 0.8f, 0.12f, scaled(c, 1.2f));
    f.fillRect(0.1f, 0.5f, 0.8f, 0.02f, scaled(c, 0.55f));
    for (const float x : {0.2f, 0.72f}) f.fillRect(x, 0.47f, 0.08f, 0.08f, kSteel);
    line(f.canvas, f.at(0.24f, 0.76f), f.at(0.66f, 0.62f), f.w() * 0.07f, kInk);
    line(f.canvas, f.at(0.24f, 0.76f), f.at(0.66f, 0.62f), f.w() * 0.045f, Rgba{210, 214, 222, 255});
    ellipse(f.canvas, f.at(0.7f, 0.61f), f.w() * 0.085f, f.w() * 0.085f, kInk);
    ellipse(f.canvas, f.at(0.7f, 0.61f), f.w() * 0.065f, f.w() * 0.065f, Rgba{210, 214, 222, 255});
    // The open jaw is not cut out but painted over the wrench's head in the box's colour, so this
    // wedge must stay the same colour as the body behind it and come after the head.
    polygon(f.canvas, {f.at(0.7f, 0.61f), f.at(0.8f, 0.52f), f.at(0.82f, 0.62f)}, c);
}

// An upright cell: the body in the colour, a steel cap and a lightning bolt on it.
void battery(Frame f, Rgba c) {
    // The terminal reaches down to 0.2 and the body, painted next from 0.18, hides its lower end,
    // so that no gap opens between them.
    box(f, 0.42f, 0.1f, 0.16f, 0.1f, 0.02f, 0.02f, kSteel);
    box(f, 0.28f, 0.18f, 0.44f, 0.72f, 0.06f, 0.025f, c);
    f.fillRect(0.28f, 0.18f, 0.44f, 0.1f, kSteel);
    f.fillRect(0.28f, 0.8f, 0.44f, 0.1f, scaled(kSteel, 0.8f));
    f.fillRect(0.33f, 0.3f, 0.05f, 0.48f, Rgba{255, 255, 255, 80});
    polygon(f.canvas,
            {f.at(0.56f, 0.32f), f.at(0.4f, 0.56f), f.at(0.5f, 0.56f), f.at(0.44f, 0.76f), f.at(0.62f, 0.5f),
             f.at(0.52f, 0.5f)},
            Rgba{255, 236, 120, 255});
}

// A telescopic sight lying right: the tube in the colour, a turret, mount rings and blue glass.
void scope(Frame f, Rgba c) {
    f.fillRect(0.22f, 0.66f, 0.56f, 0.07f, kInk);
    for (const float x : {0.32f, 0.6f}) f.fillRect(x, 0.54f, 0.08f, 0.14f, kInk);
    // The tube is a thick horizontal line, so its thickness is taken from the height. The rail and
    // mounts are already there and disappear behind it, while the wider ends and the turret are
    // put on top.
    line(f.canvas, f.at(0.16f, 0.48f), f.at(0.84f, 0.48f), f.h() * 0.2f, kInk);
    line(f.canvas, f.at(0.16f, 0.48f), f.at(0.84f, 0.48f), f.h() * 0.15f, c);
    box(f, 0.7f, 0.27f, 0.17f, 0.42f, 0.04f, 0.02f, c);
    box(f, 0.1f, 0.33f, 0.13f, 0.3f, 0.03f, 0.02f, c);
    box(f, 0.44f, 0.28f, 0.1f, 0.1f, 0.015f, 0.02f, scaled(c, 0.7f));
    line(f.canvas, f.at(0.2f, 0.44f), f.at(0.8f, 0.44f), f.h() * 0.035f, Rgba{255, 255, 255, 100});
    // The glass is centred at 0.88, just past the front end's edge at 0.87, so it bulges out of
    // the tube as a narrow ellipse seen almost from the side.
    ellipse(f.canvas, f.at(0.88f, 0.48f), f.w() * 0.035f, f.h() * 0.17f, Rgba{120, 200, 255, 255});
    ellipse(f.canvas, f.at(0.885f, 0.42f), f.w() * 0.015f, f.h() * 0.05f, Rgba{235, 250, 255, 255});
}

// A microchip: the package dark in the colour, silver pins on every side, the die in the colour.
void chip(Frame f, Rgba c) {
    // Each bar crosses the whole chip, and the package painted over its middle leaves a stub at
    // both ends: 4 steps with 2 bars each give 16 pins. The bars start at 0.3, 0.42, 0.54 and
    // 0.66, within the package's sides, which run from 0.2 to 0.8.
    for (int i = 0; i < 4; ++i) {
        const float at = 0.3f + 0.12f * static_cast<float>(i);
        f.fillRect(at, 0.1f, 0.05f, 0.8f, kSteel);
        f.fillRect(0.1f, at, 0.8f, 0.05f, kSteel);
    }
    box(f, 0.2f, 0.2f, 0.6f, 0.6f, 0.04f, 0.025f, scaled(c, 0.4f));
    box(f, 0.33f, 0.33f, 0.34f, 0.34f, 0.02f, 0.0f, c);
    // The same three positions serve for rows and columns, which gives the die a square grid about
    // its centre at 0.5.
    for (const float at : {0.42f, 0.5f, 0.58f}) {
        f.fillRect(0.36f, at - 0.01f, 0.28f, 0.02f, scaled(c, 0.6f));
        f.fillRect(at - 0.01f, 0.36f, 0.02f, 0.28f, scaled(c, 0.6f));
    }
    ellipse(f.canvas, f.at(0.26f, 0.26f), f.w() * 0.02f, f.w() * 0.02f, scaled(c, 1.4f));
}

// Two shotgun shells: the hulls in the colour, brass heads, crimped tops.
void cartridge(Frame f, Rgba c) {
    // The shells occupy 0.2 to 0.46 and 0.54 to 0.8. The 0.08 between them leaves room for two
    // rims of 0.025, or for the brass bases, which overhang by 0.02 each.
    for (const float x : {0.2f, 0.54f}) {
        box(f, x, 0.16f, 0.26f, 0.7f, 0.04f, 0.025f, c);
        // The brass covers the hull from 0.64 down to 0.86, the foot of the box, so a change of
        // the box's height must be followed here.
        f.fillRect(x, 0.64f, 0.26f, 0.22f, kBrass);
        f.fillRect(x - 0.02f, 0.82f, 0.3f, 0.05f, scaled(kBrass, 0.75f));
        for (const float y : {0.68f, 0.74f}) f.fillRect(x, y, 0.26f, 0.012f, scaled(kBrass, 0.7f));
        f.fillRect(x + 0.04f, 0.2f, 0.05f, 0.42f, Rgba{255, 255, 255, 80});
        f.fillRect(x, 0.16f, 0.26f, 0.05f, scaled(c, 0.6f));
        ellipse(f.canvas, f.at(x + 0.13f, 0.185f), f.w() * 0.04f, f.w() * 0.02f, scaled(c, 0.4f));
    }
}

// A lens: a steel ring round glass tinted in the colour, with a shine and a beam's spark.
void lens(Frame f, Rgba c) {
    const Point centre = f.at(0.5f, 0.5f);
    glow(f.canvas, centre, f.w() * 0.5f, f.h() * 0.5f, withAlpha(c, 120));
    // All discs take both radii from the width and go from large to small; what shows of the steel
    // is the ring between 0.29 and 0.37.
    ellipse(f.canvas, centre, f.w() * 0.4f, f.w() * 0.4f, kInk);
    ellipse(f.canvas, centre, f.w() * 0.37f, f.w() * 0.37f, kSteel);
    ellipse(f.canvas, centre, f.w() * 0.29f, f.w() * 0.29f, scaled(c, 0.6f));
    ellipse(f.canvas, centre, f.w() * 0.25f, f.w() * 0.25f, c);
    ring(f.canvas, centre, f.w() * 0.2f, f.w() * 0.17f, scaled(c, 1.3f));
    line(f.canvas, f.at(0.36f, 0.44f), f.at(0.46f, 0.32f), f.w() * 0.06f, Rgba{255, 255, 255, 170});
    star(f.canvas, f.at(0.6f, 0.6f), f.w() * 0.1f, f.w() * 0.025f, 4, 0, Rgba{255, 255, 255, 230});
    // Six screws, 60 degrees apart, sit at radius 0.33, the middle of the steel ring.
    for (int i = 0; i < 6; ++i) {
        const float a = kPi * static_cast<float>(i) / 3;
        ellipse(f.canvas, {centre.x + f.w() * 0.33f * std::cos(a), centre.y + f.w() * 0.33f * std::sin(a)},
                f.w() * 0.018f, f.w() * 0.018f, scaled(kSteel, 0.6f));
    }
}

// A hand grenade: the segmented body in the colour, a steel cap, lever and pin ring.
void grenade(Frame f, Rgba c) {
    ellipse(f.canvas, f.at(0.48f, 0.6f), f.w() * 0.3f, f.h() * 0.33f, kInk);
    ellipse(f.canvas, f.at(0.48f, 0.6f), f.w() * 0.27f, f.h() * 0.3f, c);
    // The upright grooves stop where the body does: at 0.1 from its middle the ellipse runs from
    // about 0.321 to 0.879, and the grooves from 0.32 to 0.88.
    for (const float x : {0.38f, 0.58f}) f.fillRect(x - 0.01f, 0.32f, 0.02f, 0.56f, scaled(c, 0.55f));
    for (const float y : {0.5f, 0.66f, 0.8f}) f.fillRect(0.22f, y - 0.01f, 0.52f, 0.02f, scaled(c, 0.55f));
    glow(f.canvas, f.at(0.38f, 0.46f), f.w() * 0.12f, f.h() * 0.1f, Rgba{255, 255, 255, 120});
    box(f, 0.38f, 0.18f, 0.2f, 0.12f, 0.02f, 0.02f, kSteel);
    line(f.canvas, f.at(0.56f, 0.2f), f.at(0.78f, 0.32f), f.w() * 0.06f, kInk);
    line(f.canvas, f.at(0.56f, 0.2f), f.at(0.78f, 0.32f), f.w() * 0.035f, kSteel);
    line(f.canvas, f.at(0.78f, 0.32f), f.at(0.76f, 0.56f), f.w() * 0.035f, kSteel);
    // The dark ring is wider both outwards and inwards (0.06 to 0.09 against 0.065 to 0.08), so
    // the yellow one gets an outline on either side.
    ring(f.canvas, f.at(0.28f, 0.2f), f.w() * 0.09f, f.w() * 0.06f, kInk);
    ring(f.canvas, f.at(0.28f, 0.2f), f.w() * 0.08f, f.w() * 0.065f, Rgba{230, 200, 90, 255});
}

// A cryo canister: the body in the colour between steel caps, a white snowflake on it.
void cryo(Frame f, Rgba c) {
    glow(f.canvas, f.at(0.5f, 0.52f), f.w() * 0.48f, f.h() * 0.48f, Rgba{170, 230, 255, 120});
    box(f, 0.28f, 0.18f, 0.44f, 0.68f, 0.08f, 0.025f, c);
    // The caps overlap the canister's ends and hide its rounded corners, so they follow the body.
    box(f, 0.24f, 0.12f, 0.52f, 0.1f, 0.03f, 0.02f, kSteel);
    box(f, 0.24f, 0.8f, 0.52f, 0.1f, 0.03f, 0.02f, kSteel);
    // Halfway between the caps, whose inner edges lie at 0.22 and 0.8.
    const Point centre = f.at(0.5f, 0.51f);
    // Three full strokes through the centre make six arms. The steps are 60 degrees and the added
    // quarter turn sets the first stroke upright. r is in pixels of the width, so the arms stay
    // equally long on a canvas that is not square.
    for (int i = 0; i < 3; ++i) {
        const float a = kPi * static_cast<float>(i) / 3 + kPi / 2, r = f.w() * 0.17f;
        const Point a0{centre.x - r * std::cos(a), centre.y - r * std::sin(a)};
        const Point a1{centre.x + r * std::cos(a), centre.y + r * std::sin(a)};
        line(f.canvas, a0, a1, f.w() * 0.045f, Rgba{255, 255, 255, 255});
        for (const Point tip : {a0, a1}) ellipse(f.canvas, tip, f.w() * 0.03f, f.w() * 0.03f, Rgba{255, 255, 255, 255});
    }
    ellipse(f.canvas, centre, f.w() * 0.05f, f.w() * 0.05f, scaled(c, 0.8f));
}

// A storm coil: windings in the colour round a steel core, sparks leaping from its top.
void coil(Frame f, Rgba c) {
    box(f, 0.44f, 0.16f, 0.12f, 0.72f, 0.02f, 0.02f, kSteel);
    // Windings lie 0.075 apart, but their ink is 0.1 high, so each overlaps the one above and the
    // core does not show between them. Going from top to bottom keeps the overlap the same way
    // round throughout, and the alternating shade tells the turns apart.
    for (int i = 0; i < 7; ++i) {
        const float y = 0.3f + 0.075f * static_cast<float>(i);
        ellipse(f.canvas, f.at(0.5f, y), f.w() * 0.26f, f.h() * 0.05f, kInk);
        ellipse(f.canvas, f.at(0.5f, y), f.w() * 0.24f, f.h() * 0.035f, i % 2 == 0 ? c : scaled(c, 0.75f));
        line(f.canvas, f.at(0.36f, y - 0.01f), f.at(0.5f, y - 0.02f), f.w() * 0.02f, Rgba{255, 255, 255, 110});
    }
    box(f, 0.22f, 0.84f, 0.56f, 0.08f, 0.02f, 0.02f, Rgba{70, 72, 80, 255});
    ellipse(f.canvas, f.at(0.5f, 0.16f), f.w() * 0.08f, f.w() * 0.08f, kSteel);
    glow(f.canvas, f.at(0.5f, 0.14f), f.w() * 0.3f, f.w() * 0.18f, Rgba{180, 220, 255, 200});
    const Rgba spark{255, 250, 200, 255};
    // One zigzag of three strokes, mirrored by the sign: its end lies at 0.16 on the left and at
    // 0.84 on the right.
    for (const float side : {-1.0f, 1.0f}) {
        line(f.canvas, f.at(0.5f, 0.14f), f.at(0.5f + side * 0.16f, 0.08f), f.w() * 0.03f, spark);
        line(f.canvas, f.at(0.5f + side * 0.16f, 0.08f), f.at(0.5f + side * 0.22f, 0.2f), f.w() * 0.03f, spark);
        line(f.canvas, f.at(0.5f + side * 0.22f, 0.2f), f.at(0.5f + side * 0.34f, 0.12f), f.w() * 0.03f, spark);
    }
}

// A box magazine, its body in the colour and slightly curved, rounds showing at its lips.
void magazine(Frame f, Rgba c) {
    // The rounds come first and are whole ellipses from 0.1 to 0.3; the magazine's outline, which
    // starts at 0.21, covers the rest so that only the tips look out.
    for (const float x : {0.42f, 0.53f}) {
        ellipse(f.canvas, f.at(x, 0.2f), f.w() * 0.06f, f.h() * 0.1f, kInk);
        ellipse(f.canvas, f.at(x, 0.2f), f.w() * 0.045f, f.h() * 0.085f, kBrass);
    }
    const std::vector<Point> body{f.at(0.32f, 0.24f), f.at(0.64f, 0.24f), f.at(0.74f, 0.86f), f.at(0.42f, 0.9f)};
    // The outline is a polygon of its own, not computed from body, so moving a corner of one means
    // moving the same corner of the other.
    polygon(f.canvas, {f.at(0.29f, 0.21f), f.at(0.67f, 0.21f), f.at(0.78f, 0.89f), f.at(0.4f, 0.94f)}, kInk);
    polygon(f.canvas, body, c);
    polygon(f.canvas, {f.at(0.36f, 0.28f), f.at(0.42f, 0.28f), f.at(0.5f, 0.86f), f.at(0.45f, 0.87f)},
            Rgba{255, 255, 255, 70});
    polygon(f.canvas, {f.at(0.52f, 0.36f), f.at(0.58f, 0.36f), f.at(0.62f, 0.7f), f.at(0.56f, 0.7f)}, scaled(c, 0.5f));
    polygon(f.canvas, {f.at(0.38f, 0.82f), f.at(0.76f, 0.78f), f.at(0.78f, 0.88f), f.at(0.4f, 0.94f)}, kInk);
}

// A drum magazine: a round drum in the colour with its hub, the feed neck on top.
void drum(Frame f, Rgba c) {
    // The neck goes behind the drum: it reaches down to 0.28, while on a square canvas the drum's
    // outline starts at 0.2, so the two join without a gap.
    box(f, 0.4f, 0.08f, 0.2f, 0.2f, 0.02f, 0.025f, scaled(c, 0.75f));
    const Point centre = f.at(0.5f, 0.58f);
    ellipse(f.canvas, centre, f.w() * 0.38f, f.w() * 0.38f, kInk);
    ellipse(f.canvas, centre, f.w() * 0.35f, f.w() * 0.35f, c);
    ring(f.canvas, centre, f.w() * 0.27f, f.w() * 0.24f, scaled(c, 0.6f));
    ellipse(f.canvas, centre, f.w() * 0.12f, f.w() * 0.12f, kSteel);
    ellipse(f.canvas, centre, f.w() * 0.05f, f.w() * 0.05f, scaled(kSteel, 0.5f));
    // Eight dots, 45 degrees apart, at radius 0.19: with their own 0.03 they fill 0.16 to 0.22,
    // between the hub at 0.12 and the ring at 0.24.
    for (int i = 0; i < 8; ++i) {
        const float a = kPi * static_cast<float>(i) / 4;
        ellipse(f.canvas, {centre.x + f.w() * 0.19f * std::cos(a), centre.y + f.w() * 0.19f * std::sin(a)},
                f.w() * 0.03f, f.w() * 0.03f, scaled(c, 0.55f));
    }
    glow(f.canvas, f.at(0.36f, 0.42f), f.w() * 0.16f, f.w() * 0.1f, Rgba{255, 255, 255, 110});
}

// An ammunition crate in the colour, heavy shells standing in it.
void crate(Frame f, Rgba c) {
    // The shells are drawn whole, down to 0.6, and the crate's front, from 0.44, hides their lower
    // part. Their red is fixed, so the colour given tints the crate alone.
    for (const float x : {0.2f, 0.4f, 0.6f}) standingRound(f, x, 0.1f, 0.18f, 0.5f, Rgba{200, 60, 44, 255}, kBrass);
    box(f, 0.1f, 0.44f, 0.8f, 0.46f, 0.04f, 0.025f, c);
    f.fillRect(0.1f, 0.44f, 0.8f, 0.08f, scaled(c, 1.2f));
    for (const float x : {0.24f, 0.7f}) f.fillRect(x, 0.52f, 0.06f, 0.38f, scaled(c, 0.7f));
    f.fillRect(0.42f, 0.62f, 0.16f, 0.06f, kInk);
}

// A power cube seen from a corner: three faces in shades of the colour, a glow round it and a
// spark on its top.
void cube(Frame f, Rgba c) {
    glow(f.canvas, f.at(0.5f, 0.5f), f.w() * 0.52f, f.h() * 0.52f, withAlpha(c, 150));
    // The silhouette is one hexagon of ink, and the three faces stay clear of each other on it:
    // the left one ends at 0.49 and the right one begins at 0.51, so the edges of the cube are ink
    // showing through.
    polygon(f.canvas,
            {f.at(0.5f, 0.06f), f.at(0.9f, 0.27f), f.at(0.9f, 0.75f), f.at(0.5f, 0.96f), f.at(0.1f, 0.75f),
             f.at(0.1f, 0.27f)},
            kInk);
    // The shades 1.35, 1 and 0.6 give the faces their depth, lit from the upper left.
    polygon(f.canvas, {f.at(0.5f, 0.1f), f.at(0.86f, 0.29f), f.at(0.5f, 0.48f), f.at(0.14f, 0.29f)}, scaled(c, 1.35f));
    polygon(f.canvas, {f.at(0.14f, 0.31f), f.at(0.49f, 0.5f), f.at(0.49f, 0.91f), f.at(0.14f, 0.72f)}, c);
    polygon(f.canvas, {f.at(0.86f, 0.31f), f.at(0.51f, 0.5f), f.at(0.51f, 0.91f), f.at(0.86f, 0.72f)}, scaled(c, 0.6f));
    ring(f.canvas, f.at(0.32f, 0.62f), f.w() * 0.1f, f.w() * 0.06f, scaled(c, 1.5f));
    ring(f.canvas, f.at(0.68f, 0.62f), f.w() * 0.1f, f.w() * 0.06f, scaled(c, 1.1f));
    star(f.canvas, f.at(0.5f, 0.29f), f.w() * 0.13f, f.w() * 0.04f, 4, -kPi / 2, Rgba{255, 255, 240, 235});
}

// A weapon skin: the battle's weapon figure in the skin's colour on a dark disc ringed in it.
void skin(Frame f, Rgba c, const char* weapon, float top, float height) {
    // The two discs leave a ring between 0.43 and 0.48. The weapon must come after them, and the
    // faint glow last, as a gleam over both.
    const Point centre = f.at(0.5f, 0.5f);
    ellipse(f.canvas, centre, f.w() * 0.48f, f.w() * 0.48f, scaled(c, 0.55f));
    ellipse(f.canvas, centre, f.w() * 0.43f, f.w() * 0.43f, Rgba{34, 38, 46, 255});
    // The position and size go over in whole pixels. px measures by the width, so top and height
    // count as fractions of the width too; on a square canvas 0.2 and 0.6 leave equal margins
    // above and below.
    pasteFigure(f.canvas, weapon, c, px(f, 0.06f), px(f, top), px(f, 0.9f), px(f, height));
    glow(f.canvas, f.at(0.4f, 0.34f), f.w() * 0.22f, f.w() * 0.1f, Rgba{255, 255, 255, 60});
}

using Painter = std::function<void(Frame, Rgba)>;

// Maps a name to its painter; adding an entry is enough to make the name known to both public
// functions. Lambdas fill in the extra arguments where painters share a function. The table is
// built on the first call and not changed afterwards.
const std::map<std::string, Painter>& painters() {
    static const std::map<std::string, Painter> table = {
        {"worker", worker},
        {"plate", plate},
        {"book", book},
        {"keg", keg},
        {"core", core},
        {"bread", bread},
        {"toolkit", toolkit},
        {"battery", battery},
        {"scope", scope},
        {"chip", chip},
        {"rounds", [](Frame f, Rgba c) { rounds(f, c, 3, 0.2f, 0.16f); }},
        {"shell", heavyShell},
        {"bullets", [](Frame f, Rgba c) { rounds(f, c, 3, 0.13f, 0.06f); }},
        {"cartridge", cartridge},
        {"lens", lens},
        {"grenade", grenade},
        {"cryo", cryo},
        {"coil", coil},
        {"magazine", magazine},
        {"drum", drum},
        {"crate", crate},
        {"cube", cube},
        {"cannon_skin", [](Frame f, Rgba c) { skin(f, c, "cannon", 0.2f, 0.6f); }},
        {"tower_skin", [](Frame f, Rgba c) { skin(f, c, "tower", 0.1f, 0.8f); }},
    };
    return table;
}

}  // namespace

// Names must match exactly, upper and lower case included.
bool isItemFigure(const std::string& figure) { return painters().count(figure) != 0; }

bool drawItemFigure(Canvas& canvas, const std::string& figure, Rgba color) {
    // The lookup comes before any drawing, so an unknown name leaves the canvas untouched.
    auto it = painters().find(figure);
    if (it == painters().end()) return false;
    it->second(Frame{canvas}, color);
    return true;
}

}  // namespace assetgen
