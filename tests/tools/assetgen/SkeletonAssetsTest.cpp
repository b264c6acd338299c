// The skeletons' pages: which pictures an animation shows, manifest lines that name animations
// or pictures the skeleton does not have, and pages cut to what they show.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/Image.h"
#include "engine/skeleton/TextureAtlas.h"
#include "tests/support/TempDir.h"
#include "tools/assetgen/AssetLists.h"
#include "tools/assetgen/Manifest.h"
#include "tools/assetgen/PackageWriter.h"
#include "tools/assetgen/Pictures.h"
#include "tools/assetgen/SkeletonAssets.h"

namespace {

// Runs the skeleton generator on small manifests, first in memory and then through files in a
// temporary folder. The shows= value passed in here decides which page each animation displays,
// and the first two tests feed it good and wrong values. The area a page is cut to is tested on
// bare canvases. The last test joins both ends: it writes the skeletons, reads an atlas and its
// pages back, and compares them with a fresh uncut drawing.
std::optional<assetgen::Manifest> manifestOf(const std::string& shows) {
    return assetgen::Manifest::parse(
        "skeleton spines/* size=8x8 anims=front:1,back:1 pages=far.png motion=still shows=" + shows + "\n", nullptr);
}

TEST(SkeletonAssetsTest, AnAnimationShowsOnlyItsPicturesAndOneNotListedShowsThemAll) {
    auto manifest = manifestOf("front:layer.png,back:far.png");
    ASSERT_TRUE(manifest);
    const assetgen::ManifestEntry* entry = manifest->find("skeleton", "spines/ui/layer.json");
    ASSERT_NE(entry, nullptr);
    engine::RefPtr<engine::SkeletonData> data =
        assetgen::buildSkeleton(*entry, "spines/ui/layer.json", {8, 8}, {"layer.png", "far.png"});
    ASSERT_TRUE(data);
    const struct {
        const char* animation;
        // Indexed by slot: slot 0 holds the skeleton's own picture, slot 1 the extra page far.png
        // under the name layer_page2. An empty name means the slot shows nothing.
        std::vector<std::string> shown;
    } cases[] = {{"front", {"layer", ""}}, {"back", {"", "layer_page2"}}};
    for (const auto& c : cases) {
        const engine::SkeletonClip* clip = data->findAnimation(c.animation);
        ASSERT_NE(clip, nullptr) << c.animation;
        // Both slots need a timeline, also the one that shows nothing, because the setup pose
        // shows every page and the hidden one has to be switched off.
        ASSERT_EQ(clip->slots.size(), 2u) << c.animation;
        for (const engine::SlotTimelines& slot : clip->slots) {
            ASSERT_EQ(slot.attachment.size(), 1u);
            EXPECT_EQ(slot.attachment[0].name, c.shown.at(static_cast<size_t>(slot.slot))) << c.animation;
        }
        // Still scenery: the picture does not move.
        for (const engine::BoneTimelines& bone : clip->bones) {
            for (const auto& key : bone.translate) EXPECT_EQ(key.y, 0.0f) << c.animation;
        }
    }

    // Without shows= there is nothing to switch, so the animation gets no slot timelines and the
    // setup pose stands.
    auto all = assetgen::Manifest::parse("skeleton spines/* size=8x8 anims=idle:1 pages=far.png\n", nullptr);
    ASSERT_TRUE(all);
    data = assetgen::buildSkeleton(*all->find("skeleton", "spines/ui/layer.json"), "spines/ui/layer.json", {8, 8},
                                   {"layer.png", "far.png"});
    EXPECT_TRUE(data->findAnimation("idle")->slots.empty()) << "the setup pose shows every page";
}

TEST(SkeletonAssetsTest, ShowsNamingAnUnknownAnimationOrPictureFailsTheSkeleton) {
    // In turn: an animation that anims= does not list, a picture that is no page of the skeleton,
    // and an animation with no picture after it.
    for (const char* wrong : {"side:far.png", "front:near.png", "front"}) {
        auto manifest = manifestOf(wrong);
        ASSERT_TRUE(manifest) << wrong;
        test_support::TempDir dir;
        assetgen::PackageWriter writer(dir.path());
        EXPECT_FALSE(assetgen::writeSkeletons(*manifest, assetgen::Packing{}, writer, "/no/font.ttf")) << wrong;
        // The closing space makes the message quote the whole value: "shows=front " would not be
        // found in a message about "shows=front:near.png ".
        EXPECT_NE(writer.error().find(std::string("shows=") + wrong + " "), std::string::npos) << writer.error();
    }
}

TEST(SkeletonAssetsTest, ThePaintedAreaKeepsATransparentPixelAroundWhatShows) {
    const struct {
        const char* what;
        std::vector<std::pair<int, int>> painted;  // pixels of a 10 x 8 canvas
        assetgen::Rgba colour;
        // The bounds of the painted pixels, grown by one on each side and clipped to the canvas.
        // In "inside", x 3 to 6 grows to 2 to 7, six wide, and y 2 to 4 grows to 1 to 5, five
        // high. In "at the edges", x stays 0 to 9, while y 3 to 7 can grow only upwards, to 2 to
        // 7.
        assetgen::PixelRect area;
    } cases[] = {
        {"nothing shows: the whole canvas", {}, {}, {0, 0, 10, 8}},
        {"inside", {{3, 2}, {6, 4}}, {200, 10, 10, 255}, {2, 1, 6, 5}},
        {"at the edges: no pixel beyond them", {{0, 7}, {9, 3}}, {0, 0, 90, 40}, {0, 2, 10, 6}},
        {"a clear pixel that still has a colour counts", {{5, 5}}, {30, 30, 30, 0}, {4, 4, 3, 3}},
    };
    for (const auto& c : cases) {
        assetgen::Canvas canvas(10, 8);
        for (const auto& [x, y] : c.painted) canvas.set(x, y, c.colour);
        const assetgen::PixelRect area = assetgen::paintedArea(canvas);
        EXPECT_EQ(area.x, c.area.x) << c.what;
        EXPECT_EQ(area.y, c.area.y) << c.what;
        EXPECT_EQ(area.width, c.area.width) << c.what;
        EXPECT_EQ(area.height, c.area.height) << c.what;
    }
}

// Put back at its region's offset into a clear picture of the skeleton's size, every page gives
// the very picture the generator drew, and a page with clear margins is written smaller.
TEST(SkeletonAssetsTest, APageIsCutToWhatItShowsAndItsRegionPutsItBackInPlace) {
    const engine::Size size(96, 60);
    // The extra page has an image line of its own and is drawn as a skyline; the skeleton's first
    // picture has none and takes its figure from the skeleton line.
    auto manifest = assetgen::Manifest::parse(
        "image spines/*far.png figure=skyline color=2C2840\n"
        "skeleton spines/* size=96x60 anims=front:1,back:1 pages=far.png motion=still figure=logo color=E0A830\n",
        nullptr);
    ASSERT_TRUE(manifest);
    test_support::TempDir dir;
    assetgen::PackageWriter writer(dir.path());
    ASSERT_TRUE(assetgen::writeSkeletons(*manifest, assetgen::Packing{}, writer, "/no/font.ttf")) << writer.error();
    assetgen::TextPainter text("/no/font.ttf");
    const assetgen::TableEntry spine = assetgen::spineTable().front();
    // Keeps the closing slash, so a page's name can be appended directly. For a path without a
    // slash, rfind gives npos, npos + 1 wraps to 0 and the folder is empty.
    const std::string folder = spine.paths[0].substr(0, spine.paths[0].rfind('/') + 1);
    std::string atlasText, error;
    ASSERT_TRUE(assetgen::readWholeFile(dir.path() + "/" + spine.paths[0], atlasText));
    engine::RefPtr<engine::TextureAtlas> atlas = engine::TextureAtlas::parse(atlasText, folder, &error);
    ASSERT_TRUE(atlas) << error;
    ASSERT_EQ(atlas->getRegions().size(), 2u);
    bool smaller = false;
    for (const engine::AtlasRegion& region : atlas->getRegions()) {
        SCOPED_TRACE(region.name);
        const engine::AtlasPage& page = atlas->getPages().at(static_cast<size_t>(region.page));
        const std::string path = folder + page.name;
        const assetgen::ManifestEntry* line = manifest->find("image", path);
        // The reference is drawn at full size from the picture's own line, or from the skeleton's
        // line where it has none.
        const assetgen::Canvas whole = assetgen::drawStyled(
            assetgen::styleOf(line ? line : manifest->find("skeleton", spine.paths[1])), path, {96, 60}, false, text);
        std::string bytes;
        ASSERT_TRUE(assetgen::readWholeFile(dir.path() + "/" + path, bytes));
        engine::Image picture;
        ASSERT_TRUE(picture.loadPNG(bytes));
        // The page holds its region and nothing else, so picture, page and region must agree in
        // size, while the original size stays that of the uncut picture.
        EXPECT_EQ(picture.width(), region.width);
        EXPECT_EQ(picture.height(), region.height);
        EXPECT_EQ(page.width, region.width);
        EXPECT_EQ(page.height, region.height);
        EXPECT_EQ(region.originalWidth, size.width);
        EXPECT_EQ(region.originalHeight, size.height);
        smaller |= region.width * region.height < 96 * 60;
        // The offset counts from the bottom, the picture's rows from the top.
        const int left = region.offsetX, top = region.originalHeight - region.offsetY - region.height;
        int wrong = 0;
        for (int y = 0; y < 60; ++y) {
            for (int x = 0; x < 96; ++x) {
                const assetgen::Rgba p = whole.pixel(x, y);
                // Red goes in the highest byte and alpha in the lowest, the order in which the
                // loaded picture's pixels are compared.
                const uint32_t expected = (uint32_t(p.r) << 24) | (uint32_t(p.g) << 16) | (uint32_t(p.b) << 8) | p.a;
                const bool inside = x >= left && y >= top && x < left + region.width && y < top + region.height;
                // Outside the region the drawing must be exactly 0 in all four channels. This is
                // why a clear pixel that still has a colour counts as painted: cutting it away
                // would be a difference here.
                wrong += (inside ? picture.pixel(x - left, y - top) : 0u) != expected;
            }
        }
        EXPECT_EQ(wrong, 0);
    }
    // One page with clear margins is enough; a page painted to its edges may keep its full size.
    EXPECT_TRUE(smaller) << "no page was cut";
}

}  // namespace
