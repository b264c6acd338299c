// The shared sheets of the package: each packed picture is drawn there pixel for pixel as its own
// file (or its own sheet's frame) has it, ringed by its edge pixels, and a packed skeleton's atlas
// takes its region from the sheet.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/io/FileUtils.h"
#include "engine/render/Image.h"
#include "engine/render/PathParts.h"
#include "engine/render/Plist.h"
#include "engine/skeleton/TextureAtlas.h"
#include "tools/assetgen/AssetLists.h"
#include "tools/assetgen/Manifest.h"
#include "tools/assetgen/SheetPacking.h"

namespace {

// Checks a built package against the asset tables and the manifest, reading it with the engine's
// own loaders. The fixture points the file reader at the package and loads the manifest, and a
// sheet counts as shared when the manifest has a pack entry under its plist's path. One test goes
// from each frame of such a sheet back to the pixels it came from, the other from a skeleton's
// atlas region to the frame of the same picture. Two path helpers are tested last, without the
// fixture.
std::string read(const std::string& path) { return engine::FileUtils::getInstance().getContents(path).value_or(""); }

// A fatal assertion needs a void function, so a failed load is only recorded here and the caller
// goes on with the image as it is.
engine::Image picture(const std::string& path) {
    engine::Image image;
    EXPECT_TRUE(image.loadPNG(read(path))) << path;
    return image;
}

struct Rect {
    int x, y, w, h;
};

// Gives nothing when the name is missing or its "frame" text does not parse; the four floats hold
// values only after a successful parse. Fractions are cut off, not rounded.
std::optional<Rect> frameRect(const engine::PlistValue& frames, const std::string& name) {
    const engine::PlistValue* frame = frames.find(name);
    float x, y, w, h;
    if (!frame || !engine::parsePlistRect(frame->stringAt("frame"), x, y, w, h)) return std::nullopt;
    return Rect{static_cast<int>(x), static_cast<int>(y), static_cast<int>(w), static_cast<int>(h)};
}

class PackedSheetTest : public ::testing::Test {
protected:
    // The fatal check keeps a test's body from running without a manifest, so the tests
    // dereference manifest_ unchecked.
    void SetUp() override {
        engine::FileUtils::getInstance().setPackageDirectory(QV_PACKAGE_DIR);
        manifest_ = assetgen::Manifest::load(std::string(QV_SOURCE_DIR) + "/assets/manifest", nullptr);
        ASSERT_TRUE(manifest_);
    }
    std::optional<assetgen::Manifest> manifest_;
};

// Where a frame of the sheet comes from: a picture file, or a frame of another sheet.
struct Source {
    engine::Image image;
    Rect rect;
};

TEST_F(PackedSheetTest, EveryPackedPictureIsItsOwnPictureRingedByItsEdge) {
    int sheets = 0;
    for (const assetgen::TableEntry& plist : assetgen::plistTable()) {
        const assetgen::ManifestEntry* pack = manifest_->find("pack", plist.paths[0]);
        if (!pack) continue;
        ++sheets;
        SCOPED_TRACE(plist.paths[0]);
        const int pad = static_cast<int>(pack->number("pad", 2));
        const engine::Image sheet = picture(plist.paths[1]);
        engine::PlistParseResult parsed = engine::parsePlist(read(plist.paths[0]));
        ASSERT_TRUE(parsed.value) << parsed.error;
        const engine::PlistValue* frames = parsed.value->find("frames");
        ASSERT_TRUE(frames && frames->isDict());
        // Keeps the loop below from passing on a nearly empty sheet.
        ASSERT_GT(frames->members().size(), 20u);
        for (const auto& [name, frame] : frames->members()) {
            SCOPED_TRACE(name);
            std::optional<Source> source;
            if (engine::FileUtils::getInstance().isFileExist(name)) {
                engine::Image own = picture(name);
                source = Source{own, {0, 0, own.width(), own.height()}};
            }
            // A frame of a sprite sheet: its own sheet has it under the same name.
            for (const assetgen::TableEntry& other : assetgen::plistTable()) {
                // The first source found wins. The sheet's own plist is left out, since its frame
                // would otherwise be compared with itself.
                if (source || other.paths[0] == plist.paths[0]) continue;
                engine::PlistParseResult theirs = engine::parsePlist(read(other.paths[0]));
                const engine::PlistValue* list = theirs.value ? theirs.value->find("frames") : nullptr;
                if (std::optional<Rect> r = list ? frameRect(*list, name) : std::nullopt)
                    source = Source{picture(other.paths[1]), *r};
            }
            ASSERT_TRUE(source) << "no picture or frame of that name";
            const std::optional<Rect> at = frameRect(*frames, name);
            ASSERT_TRUE(at);
            // Sizes must agree before the pixel loop, which uses the sheet's width and height to
            // walk the source as well.
            ASSERT_EQ(at->w, source->rect.w);
            ASSERT_EQ(at->h, source->rect.h);
            ASSERT_GE(at->x, pad);
            ASSERT_GE(at->y, pad);
            int wrong = 0;
            for (int dy = -pad; dy < at->h + pad; ++dy) {
                for (int dx = -pad; dx < at->w + pad; ++dx) {
                    // Clamping maps the ring onto the nearest edge pixel. With pad 2 and width 10,
                    // dx runs from -2 to 11: -2 and -1 read source column 0, 10 and 11 read column
                    // 9.
                    const int sx = source->rect.x + std::clamp(dx, 0, at->w - 1);
                    const int sy = source->rect.y + std::clamp(dy, 0, at->h - 1);
                    // Differences are counted, so a bad frame gives one failure and not one for
                    // each pixel.
                    wrong += sheet.pixel(at->x + dx, at->y + dy) != source->image.pixel(sx, sy);
                }
            }
            EXPECT_EQ(wrong, 0);
        }
    }
    EXPECT_GT(sheets, 0);
}

TEST_F(PackedSheetTest, APackedSkeletonsRegionIsItsPictureOnTheSheet) {
    int packed = 0;
    const std::vector<assetgen::TableEntry> plists = assetgen::plistTable();
    for (const assetgen::TableEntry& spine : assetgen::spineTable()) {
        engine::RefPtr<engine::TextureAtlas> atlas = engine::TextureAtlas::createFromFile(spine.paths[0]);
        ASSERT_TRUE(atlas) << spine.paths[0];
        const engine::AtlasRegion* region = atlas->findRegion(engine::stemOf(spine.paths[1]));
        ASSERT_NE(region, nullptr) << spine.paths[0];
        const std::string& page = atlas->getPages().at(static_cast<size_t>(region->page)).path;
        if (page == spine.paths[2]) continue;  // a picture of its own
        ++packed;
        SCOPED_TRACE(spine.paths[0]);
        // The page is a pack's sheet, and the region is the frame of the skeleton's picture there.
        const assetgen::TableEntry* sheet = nullptr;
        // The pointer refers into the local plists, which outlives it. Both tests matter: a page
        // may also belong to a sheet that is not a pack's.
        for (const assetgen::TableEntry& plist : plists)
            if (plist.paths[1] == page && manifest_->find("pack", plist.paths[0])) sheet = &plist;
        ASSERT_NE(sheet, nullptr) << page;
        engine::PlistParseResult parsed = engine::parsePlist(read(sheet->paths[0]));
        ASSERT_TRUE(parsed.value);
        const std::optional<Rect> at = frameRect(*parsed.value->find("frames"), spine.paths[2]);
        ASSERT_TRUE(at);
        EXPECT_EQ(region->x, at->x);
        EXPECT_EQ(region->y, at->y);
        EXPECT_EQ(region->width, at->w);
        EXPECT_EQ(region->height, at->h);
    }
    // Without this, a package whose skeletons all keep their own pictures would pass unchecked.
    EXPECT_GT(packed, 10);
}

TEST(SheetPackingTest, RelativePathsClimbOutOfTheFilesFolder) {
    // The file's folder a/b is two levels deep, hence two steps up; a file at the root needs none.
    EXPECT_EQ(assetgen::relativePath("a/b/c.atlas", "d/e.png"), "../../d/e.png");
    EXPECT_EQ(assetgen::relativePath("c.atlas", "d/e.png"), "d/e.png");
    // Three steps up cancel dog, monsters and spines. In the next case the leading step has no
    // folder to cancel, and the path stays as written, "./" included.
    EXPECT_EQ(engine::withoutUpLevels("spines/monsters/dog/../../../plists/game/s.png"), "plists/game/s.png");
    EXPECT_EQ(engine::withoutUpLevels("../a/./b.png"), "../a/./b.png");
}

}  // namespace
