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
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonWriter.h"

namespace {

using engine::RefPtr;

const std::string kCover = "spines/ui/ui_cover.json";

class SpineDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        package = ::testing::TempDir() + "qv_spine_" + std::to_string(::getpid()) + "/";
        std::filesystem::create_directories(package + "spines/ui");
        engine::FileUtils::getInstance().setPackageDirectory(package);
        writeSkeleton("spines/ui/ui_cover");
    }
    void TearDown() override {
        cache.removeAll();
        engine::Director::destroyInstance();
        engine::AutoreleasePool::instance().drain();
        engine::FileUtils::getInstance().reset();
        std::error_code ignored;
        std::filesystem::remove_all(package, ignored);
    }
    // stem.atlas and stem.json: one bone "body" at x 10, animations "idle" and "run", event "hit".
    void writeSkeleton(const std::string& stem) {
        auto atlas = engine::makeRef<engine::TextureAtlas>();
        atlas->addPage("ui_cover.png", 16, 16);
        atlas->addRegion({.name = "body", .page = 0, .x = 0, .y = 0, .width = 8, .height = 8});
        auto data = engine::makeRef<engine::SkeletonData>();
        const int root = data->addBone({.name = "root"});
        const int body = data->addBone({.name = "body", .parent = root, .x = 10});
        const int slot = data->addSlot({.name = "body", .bone = body, .attachment = "body"});
        data->addSkin("default").setAttachment(slot, {.name = "body", .regionName = "body", .width = 8, .height = 8});
        data->addEvent({.name = "hit", .intValue = 3, .floatValue = 0.5f, .stringValue = "boom"});
        for (const char* name : {"idle", "run"}) {
            engine::SkeletonClip animation;
            animation.name = name;
            animation.duration = 1;
            data->addAnimation(animation);
        }
        write(stem + ".atlas", engine::writeAtlasText(*atlas));
        write(stem + ".json", engine::writeSkeletonJson(*data));
    }
    void write(const std::string& relative, const std::string& text) {
        std::ofstream(package + relative, std::ios::binary) << text;
    }
    static float bodyX(const SpineData* data) {
        const engine::SkeletonData* skeleton = data->getSkeletonData();
        return skeleton->getBones()[static_cast<size_t>(skeleton->findBoneIndex("body"))].x;
    }

    std::string package;
    SpineDataCache& cache = *SpineDataCache::getInstance();
};

TEST(SpineDataPathTest, AtlasPathReplacesTheLastExtension) {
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
    EXPECT_FLOAT_EQ(bodyX(data), 20.0f);
    EXPECT_EQ(data->getEventIntValue("hit"), 3);
    EXPECT_FLOAT_EQ(data->getEventFloatValue("hit"), 0.5f);
    EXPECT_EQ(data->getEventStringValue("hit"), "boom");
    EXPECT_EQ(data->getEventIntValue("none"), 0);
    EXPECT_EQ(data->getEventStringValue("none"), "");
}

TEST_F(SpineDataTest, CacheSharesOneCopyPerFullPath) {
    SpineData* first = cache.addSpineData(kCover, 1.0f);
    EXPECT_EQ(cache.addSpineData(kCover, 3.0f), first);  // the second scale has no effect
    EXPECT_FLOAT_EQ(bodyX(first), 10.0f);

    engine::FileUtils::getInstance().addSearchPath("spines/ui/");
    EXPECT_EQ(cache.addSpineData("ui_cover.json", 1.0f), first);  // another text, the same file
    EXPECT_EQ(cache.size(), 1u);

    engine::AutoreleasePool::instance().drain();
    EXPECT_EQ(first->getReferenceCount(), 1u);  // the cache's own reference
}

TEST_F(SpineDataTest, NodesKeepRemovedDataUntilTheyGo) {
    SpineData* first = cache.addSpineData(kCover, 1.0f);
    RefPtr<SkeletonAnimationExt> node = SkeletonAnimationExt::create(first);
    ASSERT_TRUE(node);
    EXPECT_EQ(node->getSpineData(), first);
    engine::AutoreleasePool::instance().drain();

    cache.removeSpineDataByPath(kCover);
    cache.removeSpineDataByPath("spines/ui/not_cached.json");
    EXPECT_EQ(first->getReferenceCount(), 1u);  // only the node holds it now
    EXPECT_TRUE(node->setAnimationExt(0, "run", true));
    node->update(0.5f);
    EXPECT_NEAR(node->getCurrent(0)->getTrackTime(), 0.5f, 1e-6f);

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
    ASSERT_TRUE(node->setBoneNodePosition("body", engine::Vec2(4, 6)));
    node->getSkeleton()->updateWorldTransform();
    engine::Vec2 world;
    ASSERT_TRUE(node->getSpineBonePosition("body", world));
    EXPECT_EQ(world, engine::Vec2(4, 6));
    EXPECT_FALSE(node->getBoneNodePosition("tail", local));
    EXPECT_FALSE(node->setBoneNodePosition("tail", local));
}

TEST_F(SpineDataTest, NoNodeIsBuiltOnMissingSkeletonData) {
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

}  // namespace
