/*
 * Paints named figures onto a canvas in a given colour. drawFigure looks the name up in a static
 * table of painters and, when it is absent, offers it to the menu, item, glyph, UI and scenery
 * modules in turn until one accepts it. Table painters receive a Frame, which turns fractions of
 * the canvas into pixels, so most proportions follow the picture's size, though some borders and
 * details are fixed in pixels. They paint from back to front, and the order of calls inside a
 * painter decides what covers what. isFigure has to accept the same names as drawFigure, and
 * captionBoxOf gives the area of a figure meant for text.
 */
#include "tools/assetgen/Figures.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <numbers>
#include <vector>

#include "engine/base/Color.h"
#include "engine/skeleton/SkeletonData.h"
#include "tools/assetgen/FigureDrawing.h"
#include "tools/assetgen/GlyphFigures.h"
#include "tools/assetgen/ItemFigures.h"
#include "tools/assetgen/MenuFigures.h"
#include "tools/assetgen/SceneryFigures.h"
#include "tools/assetgen/UiFigures.h"

namespace assetgen {

namespace {

// A quarter of a disc whose centre is the picture's bottom-left corner: four of them, turned by
// 90 degrees about that corner, make a whole aim circle.
void quarter(Frame f, Rgba c) {
    const Point centre{0, f.h()};
    // The shorter side is the radius, so the arc ends inside the picture; ring clips the other
    // three quarters away. On a 100 pixel square the rim covers 93 to 100 and the inner circle 57
    // to 60, both over a faint full disc.
    const float r = std::min(f.w(), f.h());
    ring(f.canvas, centre, r, 0, withAlpha(c, 60));
    ring(f.canvas, centre, r, r * 0.93f, withAlpha(c, 230));
    ring(f.canvas, centre, r * 0.6f, r * 0.57f, withAlpha(c, 120));
}

// An arrowhead pointing up from the middle of the bottom edge.
void chevron(Frame f, Rgba c) {
    // The third point, at 0.7, is the notch in the lower edge; it makes the outline concave, which
    // polygon's even-odd test handles. Keep the points in outline order.
    polygon(f.canvas, {f.at(0.5f, 0.05f), f.at(0.95f, 0.95f), f.at(0.5f, 0.7f), f.at(0.05f, 0.95f)}, c);
}

// A crosshair: a ring with four ticks.
void reticle(Frame f, Rgba c, bool ticks) {
    const Point centre = f.at(0.5f, 0.5f);
    // A radius of 0.46 leaves a margin around the ring: on 100 pixels it is 46, with 4 left on
    // either side.
    const float r = std::min(f.w(), f.h()) * 0.46f;
    ring(f.canvas, centre, r, r * 0.86f, c);
    if (!ticks) return;
    // The ticks start on the ring and run inward to 0.55 of the radius, which leaves the centre
    // clear to aim through.
    const float t = r * 0.1f;
    line(f.canvas, {centre.x, centre.y - r}, {centre.x, centre.y - r * 0.55f}, t, c);
    line(f.canvas, {centre.x, centre.y + r * 0.55f}, {centre.x, centre.y + r}, t, c);
    line(f.canvas, {centre.x - r, centre.y}, {centre.x - r * 0.55f, centre.y}, t, c);
    line(f.canvas, {centre.x + r * 0.55f, centre.y}, {centre.x + r, centre.y}, t, c);
}

// A rounded slot with a rim, where a skill icon sits.
void slot(Frame f, Rgba c) {
    // The three boxes are inset by fixed pixels (0, 3 and 8), leaving a coloured rim 5 pixels wide
    // between two dark areas. The corner radius shrinks with them, so the shorter side must be at
    // least 20 for r - 4 not to fall below zero.
    const int w = f.canvas.width(), h = f.canvas.height(), r = std::min(w, h) / 5;
    f.canvas.fillRoundRect(0, 0, w, h, r, Rgba{20, 24, 30, 255});
    f.canvas.fillRoundRect(3, 3, w - 6, h - 6, r - 2, scaled(c, 0.55f));
    f.canvas.fillRoundRect(8, 8, w - 16, h - 16, r - 4, Rgba{30, 36, 46, 255});
}

// A full disc of light whose radial reveal shows the recharge.
void gauge(Frame f, Rgba c) {
    const Point centre = f.at(0.5f, 0.5f);
    const float r = std::min(f.w(), f.h()) * 0.5f;
    // The strong rim and the faint disc meet at 0.82 of the radius, so they join without a gap.
    ring(f.canvas, centre, r, r * 0.82f, withAlpha(c, 230));
    ring(f.canvas, centre, r * 0.82f, 0, withAlpha(c, 40));
}

// Shared body for the "humanoid", "brute" and "tyrant" figures, which differ in bulk and horns.
// Bulk widens the limbs and the torso but leaves the joints' heights alone, so a heavier figure
// gets broader, not taller.
void humanoid(Frame f, Rgba color, float bulk, bool horns) {
    Canvas& c = f.canvas;
    const Rgba dark = scaled(color, 0.55f), light = scaled(color, 1.25f);
    const float w = f.w(), h = f.h();
    // legs
    line(c, f.at(0.42f, 0.62f), f.at(0.36f, 0.98f), w * 0.12f * bulk, dark);
    line(c, f.at(0.58f, 0.62f), f.at(0.64f, 0.98f), w * 0.12f * bulk, dark);
    // torso
    const float half = 0.17f * bulk;
    // The torso narrows to 0.8 of its shoulder width at the hips. With a bulk of 1.6, half is
    // 0.272, so the shoulders run from 0.228 to 0.772 of the width. It is painted after the legs
    // to cover their upper ends.
    polygon(c,
            {f.at(0.5f - half, 0.28f), f.at(0.5f + half, 0.28f), f.at(0.5f + half * 0.8f, 0.66f),
             f.at(0.5f - half * 0.8f, 0.66f)},
            color);
    // arms reaching toward the wall
    line(c, f.at(0.5f - half, 0.32f), f.at(0.08f, 0.42f), w * 0.09f * bulk, dark);
    line(c, f.at(0.5f + half * 0.6f, 0.32f), f.at(0.16f, 0.5f), w * 0.09f * bulk, scaled(color, 0.8f));
    // head, looking left
    const float head = std::min(w, h) * 0.13f * std::sqrt(bulk);
    ellipse(c, f.at(0.46f, 0.17f), head, head, light);
    // The eye sits half a head radius left of the head's centre, which is what turns the face to
    // the left.
    ellipse(c, {f.at(0.46f, 0.17f).x - head * 0.5f, f.at(0.46f, 0.17f).y - head * 0.1f}, head * 0.22f, head * 0.22f,
            Rgba{255, 230, 60, 255});
    if (horns) {
        const Point top = f.at(0.46f, 0.17f);
        // The horns are placed in head radii rather than canvas fractions, so they follow the head
        // when bulk changes it. The left tip reaches further out (1.5) than the right one (1.2).
        polygon(c,
                {{top.x - head, top.y - head * 0.3f},
                 {top.x - head * 0.4f, top.y - head * 0.8f},
                 {top.x - head * 1.5f, top.y - head * 2.0f}},
                Rgba{250, 240, 220, 255});
        polygon(c,
                {{top.x + head, top.y - head * 0.3f},
                 {top.x + head * 0.4f, top.y - head * 0.8f},
                 {top.x + head * 1.2f, top.y - head * 2.0f}},
                Rgba{250, 240, 220, 255});
        // the lava glow in the chest
        glow(c, f.at(0.5f, 0.45f), w * 0.16f, h * 0.12f, Rgba{255, 120, 0, 230});
    }
    (void)h;
}

void dog(Frame f, Rgba color) {
    Canvas& c = f.canvas;
    const Rgba dark = scaled(color, 0.55f);
    const float w = f.w();
    // The feet end 0.03 left of the hips, so the legs lean the way the dog faces. They are painted
    // first, and the body ellipse then hides their tops.
    for (float x : {0.25f, 0.38f, 0.62f, 0.75f}) line(c, f.at(x, 0.5f), f.at(x - 0.03f, 0.98f), w * 0.07f, dark);
    ellipse(c, f.at(0.52f, 0.48f), w * 0.32f, f.h() * 0.2f, color);
    ellipse(c, f.at(0.16f, 0.3f), w * 0.13f, f.h() * 0.16f, scaled(color, 1.2f));
    polygon(c, {f.at(0.02f, 0.32f), f.at(0.12f, 0.24f), f.at(0.12f, 0.42f)}, scaled(color, 1.2f));
    line(c, f.at(0.82f, 0.42f), f.at(0.98f, 0.2f), w * 0.05f, dark);
    // Both radii come from the width, so the eye stays a circle when the canvas is not square.
    ellipse(c, f.at(0.11f, 0.26f), w * 0.025f, w * 0.025f, Rgba{255, 40, 40, 255});
}

void bird(Frame f, Rgba color) {
    Canvas& c = f.canvas;
    const Rgba dark = scaled(color, 0.6f);
    // Both wings meet at (0.5, 0.45), a point inside the body ellipse painted next, which hides
    // the joint. Painting the body first would leave the wing roots on top of it.
    polygon(c, {f.at(0.5f, 0.45f), f.at(0.05f, 0.05f), f.at(0.35f, 0.55f)}, dark);
    polygon(c, {f.at(0.5f, 0.45f), f.at(0.95f, 0.05f), f.at(0.65f, 0.55f)}, dark);
    ellipse(c, f.at(0.5f, 0.55f), f.w() * 0.16f, f.h() * 0.2f, color);
    polygon(c, {f.at(0.36f, 0.5f), f.at(0.22f, 0.56f), f.at(0.36f, 0.6f)}, Rgba{255, 200, 40, 255});
    ellipse(c, f.at(0.42f, 0.5f), f.w() * 0.025f, f.w() * 0.025f, Rgba{255, 40, 40, 255});
}

void worm(Frame f, Rgba color) {
    // Counting down paints the tail at the right first and the head last, so each segment overlaps
    // the one behind it: they are 0.15 apart but 0.2 wide. The shade falls by 0.06 a segment, to
    // 0.7 at the tail, while the head is lightened to 1.25.
    for (int i = 5; i >= 0; --i) {
        const float x = 0.12f + 0.15f * static_cast<float>(i);
        const float y = 0.6f + 0.12f * std::sin(static_cast<float>(i) * 1.3f);
        ellipse(f.canvas, f.at(x, y), f.w() * 0.1f, f.h() * 0.3f,
                i == 0 ? scaled(color, 1.25f) : scaled(color, 1.0f - 0.06f * i));
    }
    ellipse(f.canvas, f.at(0.08f, 0.52f), f.w() * 0.02f, f.w() * 0.02f, Rgba{255, 255, 0, 255});
}

void blob(Frame f, Rgba color) {
    ellipse(f.canvas, f.at(0.5f, 0.6f), f.w() * 0.42f, f.h() * 0.38f, color);
    // The glow is centred slightly up and left of the body's middle and lies over it; the eye
    // comes last so that the glow does not tint it.
    glow(f.canvas, f.at(0.45f, 0.55f), f.w() * 0.3f, f.h() * 0.25f, Rgba{200, 255, 80, 200});
    ellipse(f.canvas, f.at(0.3f, 0.5f), f.w() * 0.05f, f.w() * 0.05f, Rgba{20, 20, 20, 255});
}

void robot(Frame f, Rgba color) {
    Canvas& c = f.canvas;
    const Rgba dark = scaled(color, 0.5f);
    // The legs start at 0.62, above the body's lower edge at 0.65, so the box painted next covers
    // their round ends.
    line(c, f.at(0.4f, 0.62f), f.at(0.38f, 0.98f), f.w() * 0.14f, dark);
    line(c, f.at(0.62f, 0.62f), f.at(0.64f, 0.98f), f.w() * 0.14f, dark);
    f.fillRect(0.25f, 0.25f, 0.5f, 0.4f, color);
    f.strokeRect(0.25f, 0.25f, 0.5f, 0.4f, 3, dark);
    f.fillRect(0.33f, 0.06f, 0.34f, 0.18f, scaled(color, 1.2f));
    f.fillRect(0.36f, 0.11f, 0.12f, 0.04f, Rgba{255, 60, 40, 255});
    // a gun arm pointing left
    f.fillRect(0, 0.36f, 0.3f, 0.07f, Rgba{60, 60, 70, 255});
}

void battlefield(Frame f, Rgba color) {
    Canvas& c = f.canvas;
    const int w = c.width(), h = c.height();
    // The sky takes the top ninth: at a height of 720 the horizon is row 80. Both branches below
    // divide by their own number of rows, and the sky branch is not entered when the horizon is 0.
    const int horizon = h / 9;  // above the highest monster row
    for (int y = 0; y < h; ++y) {
        Rgba row;
        if (y < horizon) {
            const float t = static_cast<float>(y) / static_cast<float>(horizon);
            row = Rgba{static_cast<uint8_t>(60 + 40 * t), static_cast<uint8_t>(70 + 50 * t),
                       static_cast<uint8_t>(110 + 40 * t), 255};
        } else {
            // The share runs from 0 at the horizon towards 1 at the bottom, brightening the ground
            // from 0.75 to almost 1.1. Only a third or a quarter of the given colour is mixed into
            // a fixed base, so a strong colour merely tints the ground: a red of 120 becomes 100
            // before the scaling.
            const float t = static_cast<float>(y - horizon) / static_cast<float>(h - horizon);
            row = scaled(Rgba{static_cast<uint8_t>(color.r / 3 + 60), static_cast<uint8_t>(color.g / 3 + 70),
                              static_cast<uint8_t>(color.b / 4 + 40), 255},
                         0.75f + 0.35f * t);
        }
        c.fillRect(0, y, w, 1, row);
    }
    // Dusty lanes and a scatter of stones, fixed by position so every build is the same.
    for (int lane = 1; lane < 6; ++lane) {
        // Multiplying before dividing keeps the spacing even: with the horizon at 80 and a height
        // of 720 the first lanes fall on rows 186, 293 and 400.
        const int y = horizon + (h - horizon) * lane / 6;
        c.fillRect(0, y, w, 2, Rgba{0, 0, 0, 28});
    }
    for (int i = 0; i < 140; ++i) {
        // Large prime steps and a remainder scatter the stones without a random source. On 1280 by
        // 720, stone 1 lands at x = 7919 % 1280 = 239 and y = 80 + 104729 % 640 = 489. The largest
        // product, for i = 139, still fits an int.
        const int x = (i * 7919) % w, y = horizon + (i * 104729) % (h - horizon);
        c.fillEllipse(x, y, 6 + i % 9, 3 + i % 5, Rgba{30, 25, 20, 60});
    }
    // The dark strip is painted last, covering the seam between sky and ground and any stone that
    // reaches into those rows.
    c.fillRect(0, horizon - 2, w, 3, Rgba{30, 30, 40, 160});
}

void wall(Frame f, Rgba color) {
    Canvas& c = f.canvas;
    const int w = c.width(), h = c.height();
    const Rgba stone = color;
    // The tone depends only on the course and the brick's x, so the wall comes out the same on
    // each run: course 2 at x = 0 gives 26 % 10 = 6 and a factor of 1.03.
    brickWall(c, 0, 0, w, h, 70, 36, 3, stone,
              [](int row, int x) { return 0.85f + 0.3f * static_cast<float>((row * 13 + x * 7) % 10) / 10.0f; });
    // The battlements along the field side.
    c.fillRect(w - 18, 0, 18, h, scaled(stone, 0.7f));
    // Blocks 30 pixels high at every 60th row leave equal gaps between them. They are 30 wide
    // against the strip's 18, so they stand out 12 pixels over the bricks.
    for (int y = 0; y < h; y += 60) c.fillRect(w - 30, y, 30, 30, scaled(stone, 1.15f));
}

void cracks(Frame f, bool broken) {
    Canvas& c = f.canvas;
    const Rgba dark{25, 20, 15, 230};
    // "cracks" and "rubble" share this routine; the broken state has more and thicker cracks, and
    // holes on top.
    const int count = broken ? 14 : 6;
    for (int i = 0; i < count; ++i) {
        // The starts are spread evenly down the wall, while the x fraction jumps about: i = 1
        // gives 37 % 10 = 7 and so 0.62. No start lies outside 0.2 to 0.74 of the width.
        Point p = f.at(0.2f + 0.6f * static_cast<float>((i * 37) % 10) / 10.0f,
                       static_cast<float>(i + 1) / static_cast<float>(count + 1));
        for (int s = 0; s < 5; ++s) {
            // Steps are whole pixels, -20 to 20 across and -12 to 38 down, so a crack does not
            // grow with the canvas. For i = 1 the first step is (-8, -12) and the second (4, 19).
            Point q{p.x + static_cast<float>(((i + s) * 53) % 41 - 20),
                    p.y + static_cast<float>(((i * s) * 31) % 51 - 12)};
            line(c, p, q, broken ? 5.0f : 3.0f, dark);
            // The next segment starts where this one ended, which joins the five into one crack.
            p = q;
        }
    }
    if (broken) {
        // The holes go down the wall in steps of 0.17, from 0.15 to 0.83, and take the columns
        // 0.3, 0.4 and 0.5 in turn. Their radii of 22 and 16 are pixels.
        for (int i = 0; i < 5; ++i) {
            ellipse(c, f.at(0.3f + 0.1f * static_cast<float>(i % 3), 0.15f + 0.17f * static_cast<float>(i)), 22, 16,
                    Rgba{15, 10, 8, 220});
        }
    }
}

void cannon(Frame f, Rgba color) {
    Canvas& c = f.canvas;
    // The pivot sits near the left (30 %), the barrel reaches right.
    line(c, f.at(0.3f, 0.5f), f.at(0.98f, 0.5f), f.h() * 0.28f, scaled(color, 0.7f));
    // A thin light strip above the barrel's middle line makes it look round; it must follow the
    // barrel, which would otherwise cover it.
    line(c, f.at(0.3f, 0.44f), f.at(0.96f, 0.44f), f.h() * 0.08f, scaled(color, 1.3f));
    f.fillRect(0.9f, 0.3f, 0.08f, 0.4f, scaled(color, 0.5f));
    // The disc is centred on the pivot and covers the barrel's rear end. Its radius comes from the
    // height, so it stays round on a long canvas; moving the pivot means changing the 0.3 in the
    // barrel, the highlight and both discs together.
    ellipse(c, f.at(0.3f, 0.5f), f.h() * 0.36f, f.h() * 0.36f, color);
    ellipse(c, f.at(0.3f, 0.5f), f.h() * 0.14f, f.h() * 0.14f, scaled(color, 0.5f));
}

void tower(Frame f, Rgba color) {
    Canvas& c = f.canvas;
    // The base, gun and head are painted in that order, so the head hides both the top of the base
    // and the gun's inner end. The head's radii both use the width, which keeps it a circle.
    polygon(c, {f.at(0.1f, 0.98f), f.at(0.5f, 0.98f), f.at(0.42f, 0.55f), f.at(0.18f, 0.55f)}, scaled(color, 0.6f));
    line(c, f.at(0.3f, 0.45f), f.at(0.95f, 0.45f), f.h() * 0.1f, scaled(color, 0.8f));
    ellipse(c, f.at(0.3f, 0.45f), f.w() * 0.18f, f.w() * 0.18f, color);
}

// A picture frame with a clear middle: what lies behind the frame shows through.
void windowFrame(Frame f, Rgba c) {
    Canvas& canvas = f.canvas;
    // The border is a fourteenth of the shorter side but at least 4 pixels, so small pictures keep
    // room for the light outer line and the dark inner one. A 280 by 140 picture gets 10.
    const int border = std::max(4, std::min(canvas.width(), canvas.height()) / 14);
    canvas.strokeRect(0, 0, canvas.width(), canvas.height(), border, scaled(c, 0.6f));
    canvas.strokeRect(1, 1, canvas.width() - 2, canvas.height() - 2, 2, scaled(c, 1.3f));
    canvas.strokeRect(border - 2, border - 2, canvas.width() - 2 * border + 4, canvas.height() - 2 * border + 4, 2,
                      scaled(c, 0.35f));
    // The knobs are centred on the canvas corners themselves, so only a quarter of each one is
    // visible.
    for (const Point corner : {f.at(0, 0), f.at(1, 0), f.at(0, 1), f.at(1, 1)})
        ellipse(canvas, corner, border * 1.1f, border * 1.1f, c);
}

// A trophy: bowl with handles, stem and base.
void cup(Frame f, Rgba c) {
    // The handles are whole rings painted before the bowl, which then hides their inner halves and
    // leaves the loops outside.
    ring(f.canvas, f.at(0.2f, 0.35f), f.w() * 0.16f, f.w() * 0.09f, scaled(c, 0.8f));
    ring(f.canvas, f.at(0.8f, 0.35f), f.w() * 0.16f, f.w() * 0.09f, scaled(c, 0.8f));
    polygon(f.canvas, {f.at(0.2f, 0.1f), f.at(0.8f, 0.1f), f.at(0.68f, 0.55f), f.at(0.32f, 0.55f)}, c);
    ellipse(f.canvas, f.at(0.5f, 0.55f), f.w() * 0.18f, f.h() * 0.08f, c);
    f.fillRect(0.44f, 0.55f, 0.12f, 0.25f, scaled(c, 0.85f));
    f.fillRoundRect(0.26f, 0.78f, 0.48f, 0.14f, static_cast<int>(f.h() * 0.05f), scaled(c, 0.7f));
    line(f.canvas, f.at(0.3f, 0.16f), f.at(0.36f, 0.45f), f.w() * 0.05f, scaled(c, 1.4f));
}

// The versus sign: a blue wedge and a red one split by a white bolt.
void versus(Frame f, Rgba c) {
    // Both wedges use the same slanted edge, from (0.58, 0.12) to (0.42, 0.88). Change it in both,
    // or a gap or an overlap appears; the bolt painted afterwards runs across this seam.
    polygon(f.canvas, {f.at(0.02f, 0.12f), f.at(0.58f, 0.12f), f.at(0.42f, 0.88f), f.at(0.02f, 0.88f)},
            Rgba{60, 110, 210, 255});
    polygon(f.canvas, {f.at(0.58f, 0.12f), f.at(0.98f, 0.12f), f.at(0.98f, 0.88f), f.at(0.42f, 0.88f)},
            Rgba{210, 60, 50, 255});
    polygon(f.canvas,
            {f.at(0.62f, 0.0f), f.at(0.46f, 0.52f), f.at(0.56f, 0.52f), f.at(0.38f, 1.0f), f.at(0.6f, 0.44f),
             f.at(0.5f, 0.44f), f.at(0.7f, 0.0f)},
            c);
}

// The duel's panel: the player's half in blue at the left, the opponent's in red at the right.
void duelPanel(Frame f, Rgba c) {
    Canvas& canvas = f.canvas;
    const int w = canvas.width(), h = canvas.height(), r = h / 5;
    canvas.fillRoundRect(0, 0, w, h, r, scaled(c, 0.5f));
    // The halves leave a 4 pixel strip of the backing between them: at a width of 200 they cover 4
    // to 98 and 102 to 196.
    canvas.fillRoundRect(4, 4, w / 2 - 6, h - 8, r, Rgba{40, 70, 130, 235});
    canvas.fillRoundRect(w / 2 + 2, 4, w / 2 - 6, h - 8, r, Rgba{130, 45, 40, 235});
    canvas.strokeRect(4, 4, w - 8, h - 8, 1, scaled(c, 1.3f));
}

// A clock face at ten past ten.
void clockFace(Frame f, Rgba c) {
    ellipse(f.canvas, f.at(0.5f, 0.5f), f.w() * 0.46f, f.h() * 0.46f, scaled(c, 0.55f));
    ellipse(f.canvas, f.at(0.5f, 0.5f), f.w() * 0.38f, f.h() * 0.38f, Rgba{245, 242, 230, 255});
    for (int hour = 0; hour < 12; ++hour) {
        // Sine for x and minus cosine for y put hour 0 at the top and count clockwise, because y
        // grows downward. Hour 3 gives a mark from 0.8 to 0.85 of the width at mid height.
        const float a = hour * std::numbers::pi_v<float> / 6;
        line(f.canvas, f.at(0.5f + 0.3f * std::sin(a), 0.5f - 0.3f * std::cos(a)),
             f.at(0.5f + 0.35f * std::sin(a), 0.5f - 0.35f * std::cos(a)), f.w() * 0.03f, scaled(c, 0.4f));
    }
    // The hour hand is the shorter and thicker one; the cap in the middle comes last and covers
    // the ends where the two hands meet.
    line(f.canvas, f.at(0.5f, 0.5f), f.at(0.33f, 0.38f), f.w() * 0.06f, scaled(c, 0.35f));
    line(f.canvas, f.at(0.5f, 0.5f), f.at(0.72f, 0.3f), f.w() * 0.04f, scaled(c, 0.35f));
    ellipse(f.canvas, f.at(0.5f, 0.5f), f.w() * 0.05f, f.h() * 0.05f, c);
}

// A ribbon with its two folded tails, its band across the middle.
void ribbon(Frame f, Rgba c) {
    // The tails reach in to 0.18 while the band starts at 0.14, so the band painted last overlaps
    // them and seems to lie in front. The fifth point of each tail is the notch in its outer end.
    polygon(f.canvas,
            {f.at(0.02f, 0.45f), f.at(0.18f, 0.35f), f.at(0.18f, 0.8f), f.at(0.02f, 0.9f), f.at(0.08f, 0.67f)},
            scaled(c, 0.6f));
    polygon(f.canvas,
            {f.at(0.98f, 0.45f), f.at(0.82f, 0.35f), f.at(0.82f, 0.8f), f.at(0.98f, 0.9f), f.at(0.92f, 0.67f)},
            scaled(c, 0.6f));
    f.fillRoundRect(0.14f, 0.3f, 0.72f, 0.45f, static_cast<int>(f.h() * 0.08f), c);
}

}  // namespace

bool parseColor(const std::string& text, Rgba& out) {
    engine::Color4F color;
    // The length is checked first, so only six characters are accepted whatever else the parser
    // may take. On failure out is left as it was; on success the alpha is 255.
    if (text.size() != 6 || !engine::parseHexColor(text, color)) return false;
    const engine::Color4B bytes(color);
    out = Rgba{bytes.r, bytes.g, bytes.b, 255};
    return true;
}

namespace {

using Painter = std::function<void(Frame, Rgba, float)>;

// Built on the first call and shared afterwards, so the painters must not keep state of their own.
// An entry here is enough for isFigure and drawFigure to know the name, and it wins over the same
// name in another module. The float is the animation phase, which only "spark" uses.
const std::map<std::string, Painter>& painters() {
    static const std::map<std::string, Painter> table = {
        {"quarter", [](Frame f, Rgba c, float) { quarter(f, c); }},
        {"chevron", [](Frame f, Rgba c, float) { chevron(f, c); }},
        {"reticle", [](Frame f, Rgba c, float) { reticle(f, c, true); }},
        {"ring", [](Frame f, Rgba c, float) { reticle(f, c, false); }},
        {"cross",
         [](Frame f, Rgba c, float) {
             line(f.canvas, f.at(0.5f, 0.1f), f.at(0.5f, 0.9f), f.w() * 0.06f, c);
             line(f.canvas, f.at(0.1f, 0.5f), f.at(0.9f, 0.5f), f.h() * 0.06f, c);
         }},
        {"slot", [](Frame f, Rgba c, float) { slot(f, c); }},
        {"gauge", [](Frame f, Rgba c, float) { gauge(f, c); }},
        {"pause",
         [](Frame f, Rgba c, float) {
             f.canvas.fillRoundRect(4, 4, f.canvas.width() - 8, f.canvas.height() - 8, f.canvas.width() / 5,
                                    scaled(c, 0.5f));
             f.fillRect(0.32f, 0.25f, 0.12f, 0.5f, Rgba{240, 240, 240, 255});
             f.fillRect(0.56f, 0.25f, 0.12f, 0.5f, Rgba{240, 240, 240, 255});
         }},
        {"divider",
         [](Frame f, Rgba c, float) {
             glow(f.canvas, f.at(0.5f, 0.5f), f.w() * 0.5f, f.h() * 0.5f, c);
             // The minimum thickness matters on very flat pictures: at a height of 2 a quarter
             // would be 0.5, and a radius of 0.25 would reach no pixel centre.
             line(f.canvas, f.at(0.02f, 0.5f), f.at(0.98f, 0.5f), std::max(1.0f, f.h() * 0.25f), c);
         }},
        {"ribbon", [](Frame f, Rgba c, float) { ribbon(f, c); }},
        {"banner",
         [](Frame f, Rgba c, float) {
             ribbon(f, c);
             // The stars take both radii from the height, so a wider banner does not stretch them;
             // with no turn, their first spike points right.
             star(f.canvas, f.at(0.5f, 0.22f), f.h() * 0.2f, f.h() * 0.08f, 5, 0, Rgba{255, 220, 90, 255});
             star(f.canvas, f.at(0.36f, 0.27f), f.h() * 0.12f, f.h() * 0.05f, 5, 0, Rgba{255, 220, 90, 255});
             star(f.canvas, f.at(0.64f, 0.27f), f.h() * 0.12f, f.h() * 0.05f, 5, 0, Rgba{255, 220, 90, 255});
         }},
        {"arrow",
         [](Frame f, Rgba c, float) {
             f.fillRect(0, 0.38f, 0.5f, 0.24f, withAlpha(c, 170));
             // The head starts at 0.48, a little inside the shaft's end at 0.5, so no gap can open
             // where they meet.
             polygon(f.canvas, {f.at(0.48f, 0.05f), f.at(0.99f, 0.5f), f.at(0.48f, 0.95f)}, c);
         }},
        {"battlefield", [](Frame f, Rgba c, float) { battlefield(f, c); }},
        {"wall", [](Frame f, Rgba c, float) { wall(f, c); }},
        {"cracks", [](Frame f, Rgba, float) { cracks(f, false); }},
        {"rubble", [](Frame f, Rgba, float) { cracks(f, true); }},
        {"humanoid", [](Frame f, Rgba c, float) { humanoid(f, c, 1.0f, false); }},
        {"brute", [](Frame f, Rgba c, float) { humanoid(f, c, 1.6f, false); }},
        {"tyrant", [](Frame f, Rgba c, float) { humanoid(f, c, 1.8f, true); }},
        {"dog", [](Frame f, Rgba c, float) { dog(f, c); }},
        {"bird", [](Frame f, Rgba c, float) { bird(f, c); }},
        {"worm", [](Frame f, Rgba c, float) { worm(f, c); }},
        {"blob", [](Frame f, Rgba c, float) { blob(f, c); }},
        {"robot", [](Frame f, Rgba c, float) { robot(f, c); }},
        {"cannon", [](Frame f, Rgba c, float) { cannon(f, c); }},
        {"tower", [](Frame f, Rgba c, float) { tower(f, c); }},
        {"streak",
         [](Frame f, Rgba c, float) {
             glow(f.canvas, f.at(0.5f, 0.5f), f.w() * 0.5f, f.h() * 0.5f, c);
             // The white core sits right of the middle, which makes the coloured glow look like a
             // tail behind something moving right.
             glow(f.canvas, f.at(0.7f, 0.5f), f.w() * 0.25f, f.h() * 0.3f, Rgba{255, 255, 255, 255});
         }},
        {"orb",
         [](Frame f, Rgba c, float) {
             ellipse(f.canvas, f.at(0.5f, 0.5f), f.w() * 0.42f, f.h() * 0.42f, scaled(c, 0.6f));
             ellipse(f.canvas, f.at(0.5f, 0.5f), f.w() * 0.32f, f.h() * 0.32f, c);
             ellipse(f.canvas, f.at(0.38f, 0.38f), f.w() * 0.1f, f.h() * 0.1f, Rgba{255, 255, 255, 220});
         }},
        {"brick",
         [](Frame f, Rgba c, float) {
             f.fillRect(0, 0.2f, 1, 0.6f, c);
             f.strokeRect(0, 0.2f, 1, 0.6f, 2, scaled(c, 0.5f));
         }},
        {"spit",
         [](Frame f, Rgba c, float) {
             glow(f.canvas, f.at(0.6f, 0.5f), f.w() * 0.4f, f.h() * 0.45f, c);
             ellipse(f.canvas, f.at(0.3f, 0.5f), f.w() * 0.22f, f.h() * 0.35f, c);
         }},
        {"javelin",
         [](Frame f, Rgba c, float) {
             line(f.canvas, f.at(0.15f, 0.5f), f.at(1.0f, 0.5f), f.h() * 0.25f, scaled(c, 0.7f));
             // The point is at the left edge and is painted over the shaft's round end, so the
             // javelin faces left.
             polygon(f.canvas, {f.at(0, 0.5f), f.at(0.2f, 0.1f), f.at(0.2f, 0.9f)}, Rgba{220, 220, 230, 255});
         }},
        {"shadow",
         [](Frame f, Rgba, float) {
             glow(f.canvas, f.at(0.5f, 0.5f), f.w() * 0.5f, f.h() * 0.5f, Rgba{0, 0, 0, 255});
         }},
        {"explosion",
         [](Frame f, Rgba c, float) {
             glow(f.canvas, f.at(0.5f, 0.5f), f.w() * 0.5f, f.h() * 0.5f, withAlpha(c, 255));
             // The two stars differ in both spike count and turn, so their spikes do not all line
             // up. withAlpha replaces the alpha of the given colour instead of scaling it.
             star(f.canvas, f.at(0.5f, 0.5f), f.w() * 0.45f, f.w() * 0.2f, 9, 0.2f, withAlpha(c, 220));
             star(f.canvas, f.at(0.5f, 0.5f), f.w() * 0.28f, f.w() * 0.12f, 7, 0.6f, Rgba{255, 240, 150, 240});
         }},
        {"frost",
         [](Frame f, Rgba c, float) {
             glow(f.canvas, f.at(0.5f, 0.6f), f.w() * 0.5f, f.h() * 0.4f, withAlpha(c, 230));
             for (int i = 0; i < 7; ++i) {
                 // Seven crystals spread from 0.15 to 0.85; their tips cycle through the heights
                 // 0.2, 0.3 and 0.4. Bases 0.1 wide at steps of about 0.117 do not touch.
                 const float x = 0.15f + 0.7f * static_cast<float>(i) / 6.0f;
                 polygon(
                     f.canvas,
                     {f.at(x - 0.05f, 0.9f), f.at(x, 0.2f + 0.1f * static_cast<float>(i % 3)), f.at(x + 0.05f, 0.9f)},
                     Rgba{210, 240, 255, 230});
             }
         }},
        {"flames",
         [](Frame f, Rgba c, float) {
             for (int i = 0; i < 5; ++i) {
                 // The tongues are 0.24 wide but only 0.15 apart, so neighbours overlap into one
                 // fire. Their tips alternate between 0.15 and 0.27.
                 const float x = 0.2f + 0.15f * static_cast<float>(i);
                 polygon(f.canvas,
                         {f.at(x - 0.12f, 0.95f), f.at(x, 0.15f + 0.12f * static_cast<float>(i % 2)),
                          f.at(x + 0.12f, 0.95f)},
                         withAlpha(c, 210));
                 polygon(f.canvas, {f.at(x - 0.06f, 0.95f), f.at(x, 0.5f), f.at(x + 0.06f, 0.95f)},
                         Rgba{255, 230, 90, 230});
             }
         }},
        {"bolt",
         [](Frame f, Rgba c, float) {
             std::vector<Point> path = {f.at(0.5f, 0), f.at(0.35f, 0.3f), f.at(0.6f, 0.45f), f.at(0.4f, 0.7f),
                                        f.at(0.55f, 1.0f)};
             // Starting at 1 pairs each point with the one before it. The wide tinted line goes
             // down before the narrow white one, giving the segment a halo.
             for (size_t i = 1; i < path.size(); ++i) {
                 line(f.canvas, path[i - 1], path[i], f.w() * 0.14f, withAlpha(c, 160));
                 line(f.canvas, path[i - 1], path[i], f.w() * 0.05f, Rgba{255, 255, 255, 255});
             }
         }},
        {"spark",
         [](Frame f, Rgba c, float phase) {
             // The burst grows and fades as phase goes from 0 to 1: the radius share rises from
             // 0.2 to 0.5 while the glow's alpha drops from 255 to 76. Phase also turns the star,
             // in radians. The alpha casts rely on drawFigure having clamped it.
             const float r = 0.2f + 0.3f * phase;
             glow(f.canvas, f.at(0.5f, 0.5f), f.w() * r * 1.2f, f.h() * r * 1.2f,
                  withAlpha(c, static_cast<uint8_t>(255 * (1 - phase * 0.7f))));
             star(f.canvas, f.at(0.5f, 0.5f), f.w() * r, f.w() * r * 0.35f, 6, phase,
                  withAlpha(Rgba{255, 255, 220, 255}, static_cast<uint8_t>(255 * (1 - phase * 0.6f))));
         }},
        {"hazard",
         [](Frame f, Rgba c, float) {
             f.canvas.fillRect(0, 0, f.canvas.width(), f.canvas.height(), Rgba{20, 20, 20, 255});
             const int step = f.canvas.height();
             // Starting one step left of the canvas fills the corner where a slanted stripe
             // enters. The pattern repeats after one canvas height, so a picture whose width is a
             // multiple of its height tiles sideways without a seam. The height must be at least 1
             // for the loop to advance.
             for (int x = -step; x < f.canvas.width() + step; x += step) {
                 polygon(f.canvas,
                         {{static_cast<float>(x), f.h()},
                          {static_cast<float>(x) + f.h() * 0.5f, f.h()},
                          {static_cast<float>(x) + f.h(), 0},
                          {static_cast<float>(x) + f.h() * 0.5f, 0}},
                         c);
             }
         }},
        {"caution",
         [](Frame f, Rgba c, float) {
             polygon(f.canvas, {f.at(0.5f, 0.02f), f.at(0.98f, 0.95f), f.at(0.02f, 0.95f)}, Rgba{20, 20, 20, 255});
             // The smaller triangle leaves the dark one showing as a border all round.
             polygon(f.canvas, {f.at(0.5f, 0.12f), f.at(0.88f, 0.9f), f.at(0.12f, 0.9f)}, c);
             line(f.canvas, f.at(0.5f, 0.35f), f.at(0.5f, 0.65f), f.w() * 0.07f, Rgba{20, 20, 20, 255});
             ellipse(f.canvas, f.at(0.5f, 0.78f), f.w() * 0.045f, f.w() * 0.045f, Rgba{20, 20, 20, 255});
         }},
        {"plane",
         [](Frame f, Rgba c, float) {
             ellipse(f.canvas, f.at(0.5f, 0.5f), f.w() * 0.46f, f.h() * 0.46f, Rgba{40, 50, 60, 255});
             ellipse(f.canvas, f.at(0.5f, 0.5f), f.w() * 0.4f, f.h() * 0.4f, scaled(c, 0.6f));
             line(f.canvas, f.at(0.2f, 0.5f), f.at(0.8f, 0.5f), f.h() * 0.12f, c);
             // This wing and the next mirror each other about the middle line (0.18 against 0.82);
             // change them together.
             polygon(f.canvas, {f.at(0.45f, 0.5f), f.at(0.6f, 0.18f), f.at(0.66f, 0.18f), f.at(0.6f, 0.5f)}, c);
             polygon(f.canvas, {f.at(0.45f, 0.5f), f.at(0.6f, 0.82f), f.at(0.66f, 0.82f), f.at(0.6f, 0.5f)}, c);
             polygon(f.canvas, {f.at(0.22f, 0.5f), f.at(0.28f, 0.36f), f.at(0.32f, 0.36f), f.at(0.3f, 0.5f)}, c);
             ellipse(f.canvas, f.at(0.5f, 0.72f), f.w() * 0.05f, f.h() * 0.05f, Rgba{255, 120, 40, 255});
         }},
        {"window", [](Frame f, Rgba c, float) { windowFrame(f, c); }},
        {"cup", [](Frame f, Rgba c, float) { cup(f, c); }},
        {"clock", [](Frame f, Rgba c, float) { clockFace(f, c); }},
        {"versus", [](Frame f, Rgba c, float) { versus(f, c); }},
        {"duel_panel", [](Frame f, Rgba c, float) { duelPanel(f, c); }},
        {"light",
         [](Frame f, Rgba, float) {
             glow(f.canvas, f.at(0.5f, 0.5f), f.w() * 0.5f, f.h() * 0.5f, Rgba{255, 255, 255, 255});
         }},
    };
    return table;
}

}  // namespace

CaptionBox captionBoxOf(const std::string& figure) {
    // This area lies inside the band that ribbon draws, which spans 0.14 to 0.86 across and 0.3 to
    // 0.75 down; moving the band means moving this box as well.
    if (figure == "banner" || figure == "ribbon") return {0.2f, 0.34f, 0.6f, 0.37f};
    if (figure == "lettering") return {0.02f, 0.05f, 0.96f, 0.9f};
    return {0.14f, 0.2f, 0.72f, 0.56f};
}

bool isFigure(const std::string& figure) {
    // This must list the same modules as drawFigure: one missing here would make a drawable name
    // look unknown.
    return painters().count(figure) != 0 || isMenuFigure(figure) || isItemFigure(figure) || isGlyphFigure(figure) ||
           isUiFigure(figure) || isSceneryFigure(figure);
}

// Returns false when neither the table nor a module knows the name. The chain stops at the first
// module that draws. Phase reaches only the table's painters and variant only the UI and scenery
// modules.
bool drawFigure(Canvas& canvas, const std::string& figure, Rgba color, float phase, int variant) {
    auto it = painters().find(figure);
    if (it == painters().end())
        return drawMenuFigure(canvas, figure, color) || drawItemFigure(canvas, figure, color) ||
               drawGlyphFigure(canvas, figure, color) || drawUiFigure(canvas, figure, color, variant) ||
               drawSceneryFigure(canvas, figure, color, variant);
    it->second(Frame{canvas}, color, std::clamp(phase, 0.0f, 1.0f));
    return true;
}

void pasteFigure(Canvas& canvas, const std::string& figure, Rgba color, int x, int y, int w, int h) {
    // The figure gets a canvas of its own, so its fractions refer to w and h and nothing it draws
    // can spill outside that box of the target. An unknown name draws nothing, and the untouched
    // part is still pasted.
    Canvas part(w, h);
    drawFigure(part, figure, color);
    canvas.paste(part, x, y);
}

}  // namespace assetgen
