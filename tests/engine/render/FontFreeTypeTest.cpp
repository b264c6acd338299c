/*
 * Renders glyphs of a real font file and checks their metrics, pixels and outline rings, then
 * checks that unknown characters, unusable font data and a zero size yield an empty result.
 */
#include "engine/render/FontFreeType.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

constexpr const char* kSans = "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf";

TEST(FontFreeType, RendersGlyphsAndOutlines) {
    auto font = FontFreeType::createFromFile(kSans, 32);
    ASSERT_TRUE(font);
    EXPECT_GT(font->lineHeight(), 30);
    EXPECT_GT(font->ascender(), 0);
    EXPECT_LT(font->descender(), 0);
    auto fill = font->renderGlyph(U'H');
    ASSERT_TRUE(fill);
    EXPECT_GT(fill->width, 10);
    EXPECT_GT(fill->height, 18);
    EXPECT_GT(fill->advance, 15);
    EXPECT_EQ(fill->alpha.size(), static_cast<size_t>(fill->width * fill->height));
    int covered = 0;
    // Counts pixels more than half covered, so a bitmap of the right size but left blank fails.
    for (uint8_t a : fill->alpha) covered += a > 128;
    EXPECT_GT(covered, 50);
    // The ring of width 2 is 4 pixels wider and taller and starts 2 pixels further out.
    auto ring = font->renderGlyph(U'H', 2);
    ASSERT_TRUE(ring);
    // Rounding to whole pixels may shift an edge of the ring, hence the tolerance of one pixel.
    EXPECT_NEAR(ring->width, fill->width + 4, 1);
    EXPECT_NEAR(ring->height, fill->height + 4, 1);
    EXPECT_NEAR(ring->left, fill->left - 2, 1);
    // The outline must not change the spacing, or ring and fill would drift apart along a line of
    // text.
    EXPECT_EQ(ring->advance, fill->advance);
    // A space has an advance and no pixels.
    auto space = font->renderGlyph(U' ');
    ASSERT_TRUE(space);
    EXPECT_GT(space->advance, 0);
}

TEST(FontFreeType, MissingGlyphsFilesAndFaces) {
    auto font = FontFreeType::createFromFile(kSans, 20);
    ASSERT_TRUE(font);
    EXPECT_FALSE(font->hasGlyph(U'\u4E2D'));  // no CJK in this face
    EXPECT_FALSE(font->renderGlyph(U'\u4E2D'));
    EXPECT_TRUE(font->hasGlyph(U'A'));
    EXPECT_FALSE(FontFreeType::createFromFile("/no/such/font.ttf", 20));
    EXPECT_FALSE(FontFreeType::createFromData("not a font at all", 20));
    // The file is good here; the size alone causes the refusal.
    EXPECT_FALSE(FontFreeType::createFromFile(kSans, 0));
}

}  // namespace
}  // namespace engine
