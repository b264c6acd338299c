// The skeletons' pages: which pictures an animation shows, and manifest lines that name
// animations or pictures the skeleton does not have.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/TempDir.h"
#include "tools/assetgen/Manifest.h"
#include "tools/assetgen/PackageWriter.h"
#include "tools/assetgen/SkeletonAssets.h"

namespace {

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
        std::vector<std::string> shown;
    } cases[] = {{"front", {"layer", ""}}, {"back", {"", "layer_page2"}}};
    for (const auto& c : cases) {
        const engine::SkeletonClip* clip = data->findAnimation(c.animation);
        ASSERT_NE(clip, nullptr) << c.animation;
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

    auto all = assetgen::Manifest::parse("skeleton spines/* size=8x8 anims=idle:1 pages=far.png\n", nullptr);
    ASSERT_TRUE(all);
    data = assetgen::buildSkeleton(*all->find("skeleton", "spines/ui/layer.json"), "spines/ui/layer.json", {8, 8},
                                   {"layer.png", "far.png"});
    EXPECT_TRUE(data->findAnimation("idle")->slots.empty()) << "the setup pose shows every page";
}

TEST(SkeletonAssetsTest, ShowsNamingAnUnknownAnimationOrPictureFailsTheSkeleton) {
    for (const char* wrong : {"side:far.png", "front:near.png", "front"}) {
        auto manifest = manifestOf(wrong);
        ASSERT_TRUE(manifest) << wrong;
        test_support::TempDir dir;
        assetgen::PackageWriter writer(dir.path());
        EXPECT_FALSE(assetgen::writeSkeletons(*manifest, assetgen::Packing{}, writer, "/no/font.ttf")) << wrong;
        EXPECT_NE(writer.error().find(std::string("shows=") + wrong + " "), std::string::npos) << writer.error();
    }
}

}  // namespace
