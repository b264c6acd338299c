// The battle's figures: each known figure draws something in its colour, an unknown one draws
// nothing, and the packaged monsters of different kinds look different.

#include <gtest/gtest.h>

#include <string>

#include "engine/render/Image.h"
#include "tools/assetgen/Figures.h"

namespace {

using assetgen::Canvas;
using assetgen::Rgba;

int covered(const engine::Image& image) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) count += (image.pixel(x, y) & 0xFF) > 128;
    }
    return count;
}

TEST(FiguresTest, KnownFiguresDrawAndUnknownOnesDoNot) {
    for (const char* name : {"humanoid", "brute", "tyrant", "dog", "bird", "worm", "blob", "robot", "wall", "cannon",
                             "streak", "orb", "explosion", "frost", "flames", "bolt", "hazard", "caution", "shadow"}) {
        Canvas canvas(60, 80);
        ASSERT_TRUE(assetgen::drawFigure(canvas, name, Rgba{200, 40, 40, 255})) << name;
        const int area = covered(canvas.toImage());
        EXPECT_GT(area, 60 * 80 / 40) << name;
        EXPECT_LT(area, 60 * 80 + 1) << name;
    }
    Canvas canvas(10, 10);
    EXPECT_FALSE(assetgen::drawFigure(canvas, "no such figure", Rgba{}));
    EXPECT_FALSE(assetgen::isFigure("labelled box"));
    EXPECT_EQ(covered(canvas.toImage()), 0);
}

TEST(FiguresTest, ColoursAreSixHexDigits) {
    Rgba color;
    ASSERT_TRUE(assetgen::parseColor("E03020", color));
    EXPECT_EQ(color.r, 0xE0);
    EXPECT_EQ(color.g, 0x30);
    EXPECT_EQ(color.b, 0x20);
    EXPECT_TRUE(assetgen::parseColor("a0b0c0", color));
    for (const char* bad : {"", "E0302", "E030201", "G03020", "#E0302"})
        EXPECT_FALSE(assetgen::parseColor(bad, color)) << bad;
}

TEST(FiguresTest, MonstersOfDifferentKindsLookDifferentAndBossesAreLarger) {
    const std::string root = std::string(QV_PACKAGE_DIR) + "/spines/monsters/";
    engine::Image police, dog, juli;
    ASSERT_TRUE(police.loadPNGFile(root + "police/police.png"));
    ASSERT_TRUE(dog.loadPNGFile(root + "dog/dog.png"));
    ASSERT_TRUE(juli.loadPNGFile(root + "juli/juli.png"));
    EXPECT_GT(juli.width() * juli.height(), 2 * police.width() * police.height());
    EXPECT_GT(dog.width(), dog.height());        // four legs: longer than high
    EXPECT_LT(police.width(), police.height());  // standing
    // The upright figure leaves its corners empty: a silhouette, not a box.
    EXPECT_EQ(police.pixel(police.width() - 1, 0) & 0xFF, 0u);
    EXPECT_EQ(police.pixel(0, police.height() - 1) & 0xFF, 0u);
}

// The menus' pictures: backgrounds cover the whole screen, scenery layers leave the sky clear
// above them and reach the bottom edge, icons leave their corners clear, the glint is a spark.
TEST(FiguresTest, MenuFiguresCoverWhatTheyStandFor) {
    struct Case {
        const char* name;
        int width, height;
        float least, most;  // covered share of the picture
        bool clearTop;      // the top-left corner stays clear
    } cases[] = {
        {"dusk_sky", 320, 180, 1.0f, 1.0f, false},   {"town_far", 320, 180, 1.0f, 1.0f, false},
        {"skyline", 320, 180, 0.1f, 0.6f, true},     {"horde", 320, 180, 0.2f, 0.5f, true},
        {"rampart", 1280, 720, 0.15f, 0.5f, true},   {"logo", 260, 110, 0.6f, 0.95f, true},
        {"button", 150, 36, 0.9f, 1.0f, true},       {"pill", 110, 24, 0.8f, 1.0f, true},
        {"gem", 48, 48, 0.35f, 0.8f, true},          {"coin", 48, 48, 0.6f, 0.8f, true},
        {"glint", 64, 64, 0.01f, 0.1f, true},        {"rays", 260, 110, 0.01f, 0.6f, true},
        {"top_strip", 64, 80, 0.85f, 0.95f, false},  {"back_button", 64, 64, 0.7f, 0.8f, true},
        {"shop_button", 80, 72, 0.55f, 0.75f, true}, {"loading_track", 410, 18, 0.9f, 1.0f, true},
        {"loading_fill", 400, 12, 0.9f, 1.0f, true},
    };
    for (const Case& c : cases) {
        Canvas canvas(c.width, c.height);
        ASSERT_TRUE(assetgen::drawFigure(canvas, c.name, Rgba{120, 130, 90, 255})) << c.name;
        const engine::Image image = canvas.toImage();
        const float share = static_cast<float>(covered(image)) / static_cast<float>(c.width * c.height);
        EXPECT_GE(share, c.least) << c.name;
        EXPECT_LE(share, c.most) << c.name;
        EXPECT_EQ((image.pixel(0, 0) & 0xFF) == 0, c.clearTop) << c.name;
    }
}

// The item icons: each is a thing standing clear of the corners of its square, big enough to
// read in a reward cell.
TEST(FiguresTest, ItemFiguresAreThingsInTheMiddleOfTheirIcon) {
    for (const char* name :
         {"worker", "plate", "book",     "keg",   "core",    "bread",     "toolkit",     "battery",
          "scope",  "chip",  "rounds",   "shell", "bullets", "cartridge", "lens",        "grenade",
          "cryo",   "coil",  "magazine", "drum",  "crate",   "cube",      "cannon_skin", "tower_skin"}) {
        Canvas canvas(120, 120);
        ASSERT_TRUE(assetgen::drawFigure(canvas, name, Rgba{60, 140, 220, 255})) << name;
        const engine::Image image = canvas.toImage();
        const float share = static_cast<float>(covered(image)) / (120.0f * 120.0f);
        EXPECT_GE(share, 0.2f) << name;
        EXPECT_LE(share, 0.85f) << name;
        for (const int x : {0, 119}) {
            for (const int y : {0, 119}) EXPECT_EQ(image.pixel(x, y) & 0xFF, 0u) << name << " " << x << "," << y;
        }
    }
}

// The kit's frames stretch cleanly: across the middle (outside the corners) every row is one
// colour, so that a nine-slice widens them without a seam; the selection frames keep their middle
// clear for what they frame.
TEST(FiguresTest, KitFramesAreTheSameAcrossTheirMiddle) {
    for (const char* name : {"panel", "popup", "tab", "highlight", "loading_track", "loading_fill"}) {
        Canvas canvas(200, 80);
        ASSERT_TRUE(assetgen::drawFigure(canvas, name, Rgba{60, 90, 140, 255})) << name;
        const engine::Image image = canvas.toImage();
        int seams = 0;
        for (int y = 0; y < 80; ++y)
            for (int x = 60; x < 140; ++x) seams += image.pixel(x, y) != image.pixel(59, y);
        EXPECT_EQ(seams, 0) << name;
    }
    Canvas frame(100, 100);
    ASSERT_TRUE(assetgen::drawFigure(frame, "highlight", Rgba{255, 208, 64, 255}));
    EXPECT_EQ(frame.toImage().pixel(50, 50) & 0xFF, 0u);
}

// Glyphs are drawn in the largest square in the middle of the picture, with an outline and
// clear corners, whatever the picture's shape.
TEST(FiguresTest, GlyphsSitInTheMiddleSquare) {
    for (const char* name : {"glyph_cross", "glyph_plus", "glyph_lock", "glyph_gear", "glyph_mail", "glyph_home",
                             "glyph_restart", "glyph_star", "glyph_skull", "glyph_calendar", "glyph_chevron_left"}) {
        Canvas canvas(160, 64);
        ASSERT_TRUE(assetgen::drawFigure(canvas, name, Rgba{255, 255, 255, 255})) << name;
        const engine::Image image = canvas.toImage();
        int outside = 0, inside = 0;
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 160; ++x) ((x < 48 || x >= 112) ? outside : inside) += (image.pixel(x, y) & 0xFF) > 128;
        EXPECT_EQ(outside, 0) << name;
        EXPECT_GT(inside, 64 * 64 / 10) << name;
        for (const int x : {48, 111})
            for (const int y : {0, 63}) EXPECT_EQ(image.pixel(x, y) & 0xFF, 0u) << name;
    }
}

// Blending over a half-covered pixel rounds the new coverage down; a bright colour must stay
// bright rather than wrap round to black in a channel.
TEST(FiguresTest, BlendingBrightColoursOverAGlowKeepsThemBright) {
    Canvas canvas(1, 1);
    canvas.blend(0, 0, Rgba{255, 255, 255, 100});
    canvas.blend(0, 0, Rgba{255, 230, 160, 46});
    const uint32_t pixel = canvas.toImage().pixel(0, 0);
    EXPECT_EQ(pixel >> 24, 255u);
    EXPECT_GE((pixel >> 16) & 0xFF, 230u);
    EXPECT_GE((pixel >> 8) & 0xFF, 160u);
}

}  // namespace
