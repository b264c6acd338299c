/*
 * Checks that spine data loads from disk, is shared through a cache and drives animation nodes.
 * The fixture builds a small skeleton and atlas in memory, writes them as text into a package
 * folder of its own, and lets the tests load them back by relative path. Data then runs from the
 * file to SpineData, on to the cache and into SkeletonAnimationExt, and reference counts show who
 * still holds it at each step. The cache, texture cache, file utilities and director are
 * process-wide, so each test's teardown has to empty them before the next one starts.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "base/SkeletonAnimationExt.h"
#include "base/SpineData.h"
#include "base/SpineDataCache.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Ref.h"
#include "engine/core/Director.h"
#include "engine/io/FileUtils.h"
#include "engine/render/Image.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/TextureCache.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonWriter.h"

namespace {

using engine::RefPtr;

const std::string kCover = "spines/ui/ui_cover.json";

class SpineDataTest : public ::testing::Test {
protected:
    // The folder name carries the process id, so test processes running side by side don't write
    // over each other. The package directory is set before any test asks for a relative path such
    // as kCover, because that is what those paths resolve against.
    void SetUp() override {
        package = ::testing::TempDir() + "qv_spine_" + std::to_string(::getpid()) + "/";
        std::filesystem::create_directories(package + "spines/ui");
        engine::FileUtils::getInstance().setPackageDirectory(package);
        writeSkeleton("spines/ui/ui_cover");
    }
    void TearDown() override {
        // Holders go before what they hold: cached data first, then textures and the scene, then
        // the pool with whatever was autoreleased during the test. The folder is deleted last,
        // once nothing is left that could read from it.
        cache.removeAll();
        engine::TextureCache::getInstance().removeAllTextures();
        engine::Director::destroyInstance();
        engine::AutoreleasePool::instance().drain();
        engine::FileUtils::getInstance().reset();
        // With an error_code argument remove_all reports a failure instead of throwing, so
        // leftover files can't fail a test that has already passed.
        std::error_code ignored;
        std::filesystem::remove_all(package, ignored);
    }
    // stem.atlas and stem.json: one bone "body" at x 10 with a slot "body" showing the 8 x 8
    // attachment "body" (placed at (1, 2), turned 90, scaled 2 x 1), animations "idle" and "run",
    // event "hit".
    void writeSkeleton(const std::string& stem) {
        // The files come from the engine's own writers, so a test reads back the very format the
        // engine emits. No ui_cover.png is written: the atlas text names a page that has no
        // picture behind it in these tests.
        auto atlas = engine::makeRef<engine::TextureAtlas>();
        atlas->addPage("ui_cover.png", 16, 16);
        atlas->addRegion({.name = "body", .page = 0, .x = 0, .y = 0, .width = 8, .height = 8});
        auto data = engine::makeRef<engine::SkeletonData>();
        // Each add call returns an index that the next one needs, which fixes the order: root
        // bone, body bone, slot, attachment.
        const int root = data->addBone({.name = "root"});
        const int body = data->addBone({.name = "body", .parent = root, .x = 10});
        const int slot = data->addSlot({.name = "body", .bone = body, .attachment = "body"});
        data->addSkin("default").setAttachment(slot, {.name = "body",
                                                      .regionName = "body",
                                                      .x = 1,
                                                      .y = 2,
                                                      .rotation = 90,
                                                      .scaleX = 2,
                                                      .scaleY = 1,
                                                      .width = 8,
                                                      .height = 8});
        data->addEvent({.name = "hit", .intValue = 3, .floatValue = 0.5f, .stringValue = "boom"});
        // The clips have a name and a duration but no timelines, which is enough for looking them
        // up and for advancing track time without moving a bone.
        for (const char* name : {"idle", "run"}) {
            engine::SkeletonClip animation;
            animation.name = name;
            animation.duration = 1;
            data->addAnimation(animation);
        }
        write(stem + ".atlas", engine::writeAtlasText(*atlas));
        write(stem + ".json", engine::writeSkeletonJson(*data));
    }
    void writePicture(const std::string& relative, int width, int height) {
        // The width is widened first so that the whole product is computed as size_t. Four bytes a
        // pixel, all 255, give an opaque white picture.
        std::vector<uint8_t> pixels(static_cast<size_t>(width) * height * 4, 255);
        write(relative, engine::Image(width, height, std::move(pixels)).encodePNG());
    }
    // The node isn't owned by the caller. A test that drains the autorelease pool and goes on
    // using its node has to hold it in a RefPtr.
    SkeletonAnimationExt* coverNode() { return SkeletonAnimationExt::create(cache.addSpineData(kCover, 1.0f)); }
    void write(const std::string& relative, const std::string& text) {
        // The stream is a temporary, so the file is flushed and closed when the statement ends and
        // can be loaded on the next line. Binary mode keeps the bytes unchanged, which the PNG
        // pictures need.
        std::ofstream(package + relative, std::ios::binary) << text;
    }
    // Reads the x of the shared setup bone, not of a node's pose. The skeleton must have loaded
    // and must contain "body", because the index found is used without a check.
    static float bodyX(const SpineData* data) {
        const engine::SkeletonData* skeleton = data->getSkeletonData();
        return skeleton->getBones()[static_cast<size_t>(skeleton->findBoneIndex("body"))].x;
    }

    std::string package;
    // One cache serves the whole process and the package path is the same for each test in it, so
    // an entry left behind would be handed to the next test in place of its freshly written file.
    SpineDataCache& cache = *SpineDataCache::getInstance();
};

TEST(SpineDataPathTest, AtlasPathReplacesTheLastExtension) {
    // The text from the last dot on is replaced, wherever that dot stands, and a path without a
    // dot comes back unchanged. In "spines/v1.2/cover" the last dot is inside the folder name, so
    // ".2/cover" is what gets cut.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"spines/ui/ui_cover.json", "spines/ui/ui_cover.atlas"},
        {"spines/monsters/police/police.json", "spines/monsters/police/police.atlas"},
        {"noextension", "noextension"},
        {"spines/v1.2/cover", "spines/v1.atlas"},  // a dot in a folder name is cut there
    };
    for (const auto& [json, atlas] : cases) EXPECT_EQ(SpineData::atlasPathFor(json), atlas) << json;
}

TEST_F(SpineDataTest, LoadsSkeletonAndAtlasAtTheScale) {
    SpineData* data = SpineData::create(kCover, 2.0f);
    ASSERT_NE(data->getSkeletonData(), nullptr);
    ASSERT_NE(data->getAtlas(), nullptr);
    EXPECT_NE(data->getAtlas()->findRegion("body"), nullptr);
    // The bone was written at x 10, and loading at scale 2 makes it 20.
    EXPECT_FLOAT_EQ(bodyX(data), 20.0f);
    EXPECT_EQ(data->getEventIntValue("hit"), 3);
    EXPECT_FLOAT_EQ(data->getEventFloatValue("hit"), 0.5f);
    EXPECT_EQ(data->getEventStringValue("hit"), "boom");
    // Asking for an event the skeleton doesn't have is allowed and gives empty values, so callers
    // needn't check the name first.
    EXPECT_EQ(data->getEventIntValue("none"), 0);
    EXPECT_EQ(data->getEventStringValue("none"), "");
}

// The key is the resolved full path. Neither the scale nor the spelling of the path makes a second
// entry, so whoever loads a file first fixes its scale for everyone.
TEST_F(SpineDataTest, CacheSharesOneCopyPerFullPath) {
    SpineData* first = cache.addSpineData(kCover, 1.0f);
    EXPECT_EQ(cache.addSpineData(kCover, 3.0f), first);  // the second scale has no effect
    EXPECT_FLOAT_EQ(bodyX(first), 10.0f);

    // With this folder on the search path the bare file name resolves to the file that is already
    // cached.
    engine::FileUtils::getInstance().addSearchPath("spines/ui/");
    EXPECT_EQ(cache.addSpineData("ui_cover.json", 1.0f), first);  // another text, the same file
    EXPECT_EQ(cache.size(), 1u);

    // References waiting in the autorelease pool still count, so the number is only meaningful
    // after a drain.
    engine::AutoreleasePool::instance().drain();
    EXPECT_EQ(first->getReferenceCount(), 1u);  // the cache's own reference
}

// Each node holds a reference to its data, so dropping a cache entry can't pull the skeleton out
// from under a node that is still animating.
TEST_F(SpineDataTest, NodesKeepRemovedDataUntilTheyGo) {
    SpineData* first = cache.addSpineData(kCover, 1.0f);
    RefPtr<SkeletonAnimationExt> node = SkeletonAnimationExt::create(first);
    ASSERT_TRUE(node);
    EXPECT_EQ(node->getSpineData(), first);
    // After this the data has two holders, the cache and the node, so the count of 1 below can be
    // put down to the removal alone.
    engine::AutoreleasePool::instance().drain();

    cache.removeSpineDataByPath(kCover);
    // Removing a path that was never cached does nothing.
    cache.removeSpineDataByPath("spines/ui/not_cached.json");
    EXPECT_EQ(first->getReferenceCount(), 1u);  // only the node holds it now
    // Playing an animation now shows that the skeleton is still usable, not merely that the count
    // is right.
    EXPECT_TRUE(node->setAnimationExt(0, "run", true));
    node->update(0.5f);
    EXPECT_NEAR(node->getCurrent(0)->getTrackTime(), 0.5f, 1e-6f);

    // The removed path is loaded afresh. The node still keeps the old object alive here, so its
    // address can't be reused and comparing the pointers is a real test.
    SpineData* second = cache.addSpineData(kCover, 1.0f);
    EXPECT_NE(second, first);
    node.reset();  // the last holder: the old data goes with it (the asan build checks)
}

TEST_F(SpineDataTest, SetAnimationReportsWhetherTheAnimationExists) {
    SkeletonAnimationExt* node = SkeletonAnimationExt::create(cache.addSpineData(kCover, 1.0f));
    ASSERT_NE(node, nullptr);
    EXPECT_TRUE(node->checkAnimationExist("idle"));
    EXPECT_FALSE(node->checkAnimationExist("no_such_animation"));
    ASSERT_TRUE(node->setAnimationExt(0, "idle", true));
    // A refused name leaves the track alone: the checks below still find "idle" looping on track
    // 0.
    EXPECT_FALSE(node->setAnimationExt(0, "no_such_animation", true));
    ASSERT_NE(node->getCurrent(0), nullptr);
    EXPECT_EQ(node->getCurrent(0)->getAnimationName(), "idle");
    EXPECT_TRUE(node->getCurrent(0)->getLoop());
}

TEST_F(SpineDataTest, BonePositions) {
    SkeletonAnimationExt* node = SkeletonAnimationExt::create(cache.addSpineData(kCover, 1.0f));
    ASSERT_NE(node, nullptr);
    engine::Vec2 local;
    ASSERT_TRUE(node->getBoneNodePosition("body", local));
    EXPECT_EQ(local, engine::Vec2(10, 0));
    // This sets the bone's local position only. The world position read below is brought up to
    // date by updateWorldTransform, so the order of these calls matters.
    ASSERT_TRUE(node->setBoneNodePosition("body", engine::Vec2(4, 6)));
    node->getSkeleton()->updateWorldTransform();
    engine::Vec2 world;
    ASSERT_TRUE(node->getSpineBonePosition("body", world));
    // The parent bone sits at the origin without a turn or scale, so the world position equals the
    // local one.
    EXPECT_EQ(world, engine::Vec2(4, 6));
    EXPECT_FALSE(node->getBoneNodePosition("tail", local));
    // An unknown bone name is reported through the return value by the getter and the setter
    // alike.
    EXPECT_FALSE(node->setBoneNodePosition("tail", local));
}

TEST_F(SpineDataTest, NoNodeIsBuiltOnMissingSkeletonData) {
    // The cache returns an object even when the file is missing, so a non-null result doesn't mean
    // there is a skeleton. Node creation tests for that and gives null, as it does for null data.
    SpineData* missing = cache.addSpineData("spines/ui/missing.json", 1.0f);
    ASSERT_NE(missing, nullptr);
    EXPECT_EQ(missing->getSkeletonData(), nullptr);
    EXPECT_EQ(missing->getAtlas(), nullptr);
    EXPECT_EQ(SkeletonAnimationExt::create(missing), nullptr);
    EXPECT_EQ(SkeletonAnimationExt::create(nullptr), nullptr);
    // Each missing file has an entry of its own.
    EXPECT_NE(cache.addSpineData("spines/ui/also_missing.json", 1.0f), missing);

    // An unreadable skeleton file: no node either.
    write("spines/ui/broken.json", "{ not json");
    EXPECT_EQ(SkeletonAnimationExt::create(cache.addSpineData("spines/ui/broken.json", 1.0f)), nullptr);
}

TEST_F(SpineDataTest, AtlasImagesAreLoadedFromTheGivenFolderAndGoWithTheData) {
    // Two pages of different sizes, 4 x 4 and 8 x 2, let a width tell which picture was loaded.
    write("spines/ui/two.atlas",
          "\none.png\nsize: 4,4\na\n  xy: 0, 0\n  size: 4, 4\n\ntwo.png\nsize: 8,2\n"
          "b\n  xy: 0, 0\n  size: 8, 2\n");
    writePicture("spines/ui/one.png", 4, 4);
    writePicture("spines/ui/two.png", 8, 2);
    writePicture("one.png", 2, 2);  // the same name at the top of the package
    // An empty skeleton will do, since only the atlas pages matter in this test.
    write("spines/ui/two.json", engine::writeSkeletonJson(*engine::makeRef<engine::SkeletonData>()));
    engine::TextureCache& textures = engine::TextureCache::getInstance();

    RefPtr<SpineData> data(SpineData::create("spines/ui/two.json", 1.0f));
    // The folder of the given path is put before each page name, so page "one.png" becomes the
    // texture key "spines/ui/one.png".
    data->initAtlasImagesInfo("spines/ui/two.atlas");
    ASSERT_EQ(data->getAtlasImages().size(), 2u);
    EXPECT_EQ(data->getAtlasImages()[0].get(), textures.getTextureForKey("spines/ui/one.png"));
    EXPECT_EQ(data->getAtlasImages()[1]->pixelsWide(), 8);

    // A path without a folder names the pictures as the pages do; a missing one is skipped.
    RefPtr<SpineData> bare(SpineData::create("spines/ui/two.json", 1.0f));
    // No two.atlas was written at the top of the package, yet the page names are still found.
    // "one.png" now means the 2 x 2 picture there, and "two.png" has no file, which leaves one
    // image of width 2.
    bare->initAtlasImagesInfo("two.atlas");
    ASSERT_EQ(bare->getAtlasImages().size(), 1u);
    EXPECT_EQ(bare->getAtlasImages()[0]->pixelsWide(), 2);

    // The pool's references have to go first, otherwise reset() would not destroy the data and its
    // textures would stay cached. The top-level "one.png" survives because the second object still
    // holds it.
    engine::AutoreleasePool::instance().drain();
    data.reset();
    EXPECT_EQ(textures.getTextureForKey("spines/ui/one.png"), nullptr);
    EXPECT_EQ(textures.getTextureForKey("spines/ui/two.png"), nullptr);
    EXPECT_NE(textures.getTextureForKey("one.png"), nullptr);
}

TEST_F(SpineDataTest, ASlotsFollowerIsMadeOnceAndFollowsItsBone) {
    SkeletonAnimationExt* node = coverNode();
    ASSERT_NE(node, nullptr);
    // An unknown slot gives null and adds no child to the node.
    EXPECT_EQ(node->findNodeForSlot("tail"), nullptr);
    EXPECT_TRUE(node->getChildren().empty());

    engine::Node* follower = node->findNodeForSlot("body");
    ASSERT_NE(follower, nullptr);
    // Asking again returns the same follower, so callers can look it up repeatedly without piling
    // up children.
    EXPECT_EQ(node->findNodeForSlot("body"), follower);
    EXPECT_EQ(follower->getParent(), node);
    EXPECT_EQ(node->getChildren().size(), 1u);
    EXPECT_TRUE(follower->getChildren().empty());
    EXPECT_EQ(follower->getPosition(), engine::Vec2(10, 0));  // the body bone's

    node->setBoneNodePosition("body", engine::Vec2(4, 6));
    node->findBone("body")->setRotation(90);
    // An update of zero seconds moves no animation forward but still carries the bone's new pose
    // over to the follower.
    node->update(0);
    EXPECT_EQ(follower->getPosition(), engine::Vec2(4, 6));
    EXPECT_NEAR(follower->getRotation(), -90.0f, 1e-4f);  // nodes turn clockwise
}

// Builds an attachment from a sprite frame and checks it in two parts: the texture region, which
// comes from the frame, and the placement, which comes from the attachment it stands in for.
TEST_F(SpineDataTest, ARegionAttachmentShowsTheFrameInThePlaceOfTheCurrentOne) {
    SkeletonAnimationExt* node = coverNode();
    ASSERT_NE(node, nullptr);
    engine::Texture2D* page = engine::TextureCache::getInstance().addImage(
        engine::Image(64, 32, std::vector<uint8_t>(64 * 32 * 4, 255)), "page");
    ASSERT_NE(page, nullptr);

    struct Case {
        const char* what;
        // In page pixels from the top left. Width and height are as displayed, even when the frame
        // is stored turned.
        engine::Rect rect;
        bool rotated;
        engine::Vec2 offset;  // of the kept part's centre
        // The size before trimming, which is also the size the new attachment reports.
        engine::Size original;
        // Fractions of the 64 x 32 page, with v growing downwards. For "whole", u runs from 8/64 =
        // 0.125 to 24/64 = 0.375, and v from 4/32 = 0.125 at the top to 12/32 = 0.375 at the
        // bottom. For "rotated" the sides swap on the page: u ends at 16/64 = 0.25 and v at 20/32
        // = 0.625.
        float u[4], v[4];      // corners bottom-left, bottom-right, top-left, top-right
        // Half of what was trimmed plus the centre's offset. For "trimmed" that is (16 - 8) / 2 +
        // 2 = 6 across and (12 - 8) / 2 - 1 = 1 up.
        int offsetX, offsetY;  // of the region's bottom-left
    };
    const std::vector<Case> cases = {
        {"whole",
         {8, 4, 16, 8},
         false,
         {0, 0},
         {16, 8},
         {0.125f, 0.375f, 0.125f, 0.375f},
         {0.375f, 0.375f, 0.125f, 0.125f},
         0,
         0},
        // Stored turned: 16 x 8 as displayed takes 8 x 16 of the page.
        {"rotated",
         {8, 4, 16, 8},
         true,
         {0, 0},
         {16, 8},
         {0.125f, 0.125f, 0.25f, 0.25f},
         {0.125f, 0.625f, 0.125f, 0.625f},
         0,
         0},
        {"trimmed", {0, 0, 8, 8}, false, {2, -1}, {16, 12}, {0, 0.125f, 0, 0.125f}, {0.25f, 0.25f, 0, 0}, 6, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::SpriteFrame* frame =
            engine::SpriteFrame::createWithTexture(page, c.rect, c.rotated, c.offset, c.original);
        std::optional<engine::RegionAttachment> made = node->createRegionAttachment(frame, "body");
        ASSERT_TRUE(made);
        EXPECT_EQ(made->name, "body");
        EXPECT_FLOAT_EQ(made->width, c.original.width);
        EXPECT_FLOAT_EQ(made->height, c.original.height);
        // The result brings an atlas of its own with a single page, the frame's texture, so the
        // atlas shared by all nodes of this data needn't change.
        ASSERT_NE(made->atlas, nullptr);
        ASSERT_EQ(made->atlas->getPages().size(), 1u);
        EXPECT_EQ(made->atlas->getPages()[0].texture.get(), page);
        EXPECT_EQ(made->atlas->getPages()[0].width, 64);
        // The region pointer refers to an element inside that atlas and is good only as long as
        // the atlas exists.
        ASSERT_EQ(made->region, &made->atlas->getRegions().front());
        EXPECT_EQ(made->region->rotated, c.rotated);
        EXPECT_EQ(made->region->offsetX, c.offsetX);
        EXPECT_EQ(made->region->offsetY, c.offsetY);
        const engine::QuadUV uv = made->atlas->regionUV(*made->region);
        for (int k = 0; k < 4; ++k) {
            EXPECT_FLOAT_EQ(uv.u[k], c.u[k]) << k;
            EXPECT_FLOAT_EQ(uv.v[k], c.v[k]) << k;
        }
        // The place of the body attachment: its position, turn, scale and corners.
        EXPECT_FLOAT_EQ(made->x, 1);
        EXPECT_FLOAT_EQ(made->y, 2);
        EXPECT_FLOAT_EQ(made->rotation, 90);
        EXPECT_FLOAT_EQ(made->scaleX, 2);
        // When an attachment is replaced, its corners are stored ready-made. That way a 16 x 8 or
        // a trimmed frame fills the same quad as the old 8 x 8 picture, whatever its own size.
        ASSERT_TRUE(made->corners);
        engine::Vec2 old[4];
        const engine::SkeletonData* skeleton = node->getSkeletonData();
        engine::attachmentLocalCorners(
            *skeleton->getDefaultSkin()->getAttachment(skeleton->findSlotIndex("body"), "body"), old);
        for (int k = 0; k < 4; ++k) {
            EXPECT_NEAR((*made->corners)[k].x, old[k].x, 1e-4f) << k;
            EXPECT_NEAR((*made->corners)[k].y, old[k].y, 1e-4f) << k;
        }
    }

    // No attachment of that name: at the bone's origin, at the frame's own size and trim.
    engine::SpriteFrame* trimmed = engine::SpriteFrame::createWithTexture(page, {0, 0, 8, 8}, false, {2, -1}, {16, 12});
    std::optional<engine::RegionAttachment> loose = node->createRegionAttachment(trimmed, "badge");
    ASSERT_TRUE(loose);
    EXPECT_FLOAT_EQ(loose->x, 0);
    EXPECT_FLOAT_EQ(loose->rotation, 0);
    EXPECT_FLOAT_EQ(loose->scaleX, 1);
    // With nothing to replace there are no stored corners, and the quad is worked out from the
    // size and trim instead.
    EXPECT_FALSE(loose->corners);
    engine::Vec2 corners[4];
    // Left is -16 / 2 + 6 = -2 and bottom is -12 / 2 + 1 = -5. Adding the kept 8 x 8 gives (6, 3)
    // for the top right corner.
    engine::attachmentLocalCorners(*loose, corners);
    EXPECT_EQ(corners[0], engine::Vec2(-2, -5));  // the kept 8 x 8 of 16 x 12, 2 right and 1 down
    EXPECT_EQ(corners[3], engine::Vec2(6, 3));

    // A null frame gives an empty optional.
    EXPECT_FALSE(node->createRegionAttachment(nullptr, "body"));
}

// Puts a picture into a slot by way of a named skin and follows the slot's attachment through it.
// The slot pointer is fetched once and stays good across the skin changes.
TEST_F(SpineDataTest, ChangingASkinShowsThePictureInTheSlot) {
    SkeletonAnimationExt* node = coverNode();
    ASSERT_NE(node, nullptr);
    engine::Texture2D* picture = engine::TextureCache::getInstance().addImage(
        engine::Image(20, 10, std::vector<uint8_t>(20 * 10 * 4, 255)), "picture");
    const engine::Slot* slot = node->findSlot("body");
    const engine::RegionAttachment* before = slot->getAttachment();
    ASSERT_NE(before, nullptr);

    ASSERT_TRUE(node->changeSkin("blue", "body", picture));
    const engine::Skin* blue = node->getSkeleton()->getSkin();
    ASSERT_NE(blue, nullptr);
    EXPECT_EQ(blue->getName(), "blue");
    const engine::RegionAttachment* shown = slot->getAttachment();
    ASSERT_NE(shown, nullptr);
    EXPECT_NE(shown, before);
    EXPECT_EQ(shown->atlas->getPages()[0].texture.get(), picture);
    EXPECT_FLOAT_EQ(shown->width, 20);  // the whole texture
    EXPECT_FLOAT_EQ(shown->height, 10);
    EXPECT_EQ(shown->region->width, 20);

    // The same skin again takes the new picture; another skin is one more of the node's own.
    engine::SpriteFrame* part = engine::SpriteFrame::createWithTexture(picture, {0, 0, 5, 5});
    ASSERT_TRUE(node->changeSkinFromSpriteFrame("blue", "body", part));
    EXPECT_EQ(node->getSkeleton()->getSkin(), blue);
    // The entry for this slot is replaced, not added to, so repeated changes don't make the skin
    // grow.
    EXPECT_EQ(blue->getEntries().size(), 1u);
    // The slot shows the new attachment at once, with no update of the node in between.
    EXPECT_FLOAT_EQ(slot->getAttachment()->width, 5);
    ASSERT_TRUE(node->changeSkinFromSpriteFrame("red", "body", part));
    EXPECT_NE(node->getSkeleton()->getSkin(), blue);

    // A missing slot or picture changes nothing.
    const engine::Skin* red = node->getSkeleton()->getSkin();
    EXPECT_FALSE(node->changeSkin("green", "tail", picture));
    EXPECT_FALSE(node->changeSkin("green", "body", nullptr));
    EXPECT_FALSE(node->changeSkinFromSpriteFrame("green", "body", nullptr));
    EXPECT_EQ(node->getSkeleton()->getSkin(), red);
    EXPECT_FLOAT_EQ(slot->getAttachment()->width, 5);
}

}  // namespace
