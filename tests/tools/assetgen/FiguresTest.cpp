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

}  // namespace
