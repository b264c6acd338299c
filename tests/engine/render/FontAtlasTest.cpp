/*
 * Checks that atlases taken from one cache put their glyphs on common pages without overlap, and
 * that a page opened by one atlas shows up in the others. The single test builds on its own state:
 * it places a few glyphs, fills the first page, then clears the cache while still holding atlases.
 */
#include "engine/render/FontAtlas.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

constexpr const char* kSans = "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf";

// The comparisons are strict, so glyphs that merely touch do not overlap, nor do glyphs on
// different pages.
bool overlap(const AtlasGlyph& a, const AtlasGlyph& b) {
    return a.page == b.page && a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}

// The cache is a singleton, so it is cleared on both sides of a test; pages left over would upset
// the page counts.
class FontAtlasTest : public ::testing::Test {
protected:
    void SetUp() override { FontAtlasCache::getInstance().clear(); }
    void TearDown() override { FontAtlasCache::getInstance().clear(); }
};

TEST_F(FontAtlasTest, AtlasesOfTheCacheShareGlyphPagesWithoutOverlap) {
    FontAtlasCache& cache = FontAtlasCache::getInstance();
    std::vector<RefPtr<FontAtlas>> atlases = {cache.atlas(kSans, 20, 0), cache.atlas(kSans, 31, 0),
                                              cache.atlas(kSans, 20, 2)};
    std::vector<AtlasGlyph> placed;
    for (const RefPtr<FontAtlas>& atlas : atlases) {
        ASSERT_TRUE(atlas);
        for (char32_t code : std::u32string(U"AgW")) placed.push_back(atlas->glyph(code));
    }
    for (size_t i = 0; i < placed.size(); ++i) {
        ASSERT_TRUE(placed[i].drawable);
        // Each atlas placed three glyphs, so i / 3 gives the owner: glyphs 3 to 5 came from atlas
        // 1.
        EXPECT_EQ(atlases[i / 3]->page(placed[i].page), atlases[0]->page(0));
        for (size_t j = i + 1; j < placed.size(); ++j) EXPECT_FALSE(overlap(placed[i], placed[j])) << i << " " << j;
    }
    EXPECT_EQ(atlases[1]->pageCount(), 1);

    // Glyphs that fill a page go on to a new page, which every atlas then sees.
    int lastPage = 0;
    for (int size = 60; size < 140 && lastPage == 0; size += 4) {
        FontAtlas* big = cache.atlas(kSans, static_cast<float>(size), 0);
        ASSERT_TRUE(big);
        for (char32_t code = U'A'; code <= U'Z'; ++code) lastPage = std::max(lastPage, big->glyph(code).page);
    }
    EXPECT_EQ(lastPage, 1);
    EXPECT_EQ(atlases[0]->pageCount(), 2);
    EXPECT_NE(atlases[0]->page(1), atlases[0]->page(0));

    // An atlas that a label still holds keeps its face and pages after the cache lets go.
    cache.clear();
    // Q was not asked of this atlas before, so it has to be rendered after the clear.
    const AtlasGlyph& late = atlases[1]->glyph(U'Q');
    EXPECT_TRUE(late.drawable);
    EXPECT_NE(atlases[1]->page(late.page), nullptr);
    EXPECT_EQ(cache.atlas("/no/such/font.ttf", 20, 0), nullptr);
}

}  // namespace
}  // namespace engine
