/*
 * Checks the preload behind the cover scene: which assets it lists, how many of them one frame
 * takes, and what a release gives back. The cache is a single instance shared by the tests, so the
 * fixture hangs it on the logic layer of scene 0 and detaches and releases it afterwards. A clock
 * that moves on at its own readings replaces the manual one, so the step alone decides how long an
 * item seems to take.
 */
#include <gtest/gtest.h>

#include <set>

#include "base/SpinesConst.h"
#include "base/TexturesConst.h"
#include "engine/core/Layer.h"
#include "engine/render/TextureCache.h"
#include "scenes/CoverCache.h"
#include "tests/scenes/SceneTestKit.h"

namespace scenes_test {
namespace {

class CoverCacheTest : public SceneTest {
protected:
    // Scene 0 must be running before its logic layer can take the cache, and the cache has to
    // leave any parent it still has before it is added to a new one.
    void SetUp() override {
        SceneTest::SetUp();
        go(0);
        cache()->removeFromParent(false);
        scenes()->getCurrentScene()->getLogicLayer()->addChild(cache());
        SetClockSource(&stepping);
    }
    void TearDown() override {
        cache()->removeFromParent(false);
        cache()->releaseCache();
        SceneTest::TearDown();
    }
    static CoverCache* cache() { return CoverCache::getInstance(); }
    // One frame without moving the manual clock (the stepping clock moves itself).
    static void frame() { director()->mainLoop(1.0f / 60.0f); }

    SteppingClock stepping;
};

TEST_F(CoverCacheTest, TheListsHoldTheMenuAssetsInTheirOrder) {
    const PreloadLists& lists = cache()->getLists();
    EXPECT_EQ(lists.textures.size(), 599u);
    EXPECT_EQ(lists.skeletons.size(), 4u);
    EXPECT_EQ(lists.sounds.size(), 3u);
    EXPECT_EQ(lists.sheets.size(), 3u);
    EXPECT_EQ(lists.textures.front().rfind("images/ui/research/", 0), 0u);
    EXPECT_EQ(lists.textures[lists.textures.size() - 2], TexturesConst::COVER_BUTTON);
    EXPECT_EQ(lists.textures.back(), TexturesConst::COVER_SKY);
    EXPECT_EQ(lists.skeletons.front(), SpinesConst::UI_CRYSTAL[1]);
    // The set drops repeats, so equal sizes mean that no texture is listed twice and none is
    // counted twice in the total.
    const std::set<std::string> distinct(lists.textures.begin(), lists.textures.end());
    EXPECT_EQ(distinct.size(), lists.textures.size());
    for (const char* skipped : {TexturesConst::FLAG_RU, TexturesConst::SHOP_ITEM_BG, TexturesConst::WEAPON_SHOW_113}) {
        EXPECT_EQ(distinct.count(skipped), 0u) << skipped;
    }
    EXPECT_EQ(CoverCache::getInstance(), cache()) << "one instance";
}

TEST_F(CoverCacheTest, AFrameLoadsWhileItsWorkStaysWithinThirtyMilliseconds) {
    cache()->startCache();
    // 599 textures, 4 skeletons, 3 sounds and 3 sheets make 609 items.
    EXPECT_EQ(cache()->getTotal(), 609u);
    EXPECT_EQ(cache()->getPercent(), 0.0f);
    // Each reading 11 ms later: 11 and 22 go on, 33 stops after the third item.
    stepping.step = 11;
    frame();
    EXPECT_EQ(cache()->getLoaded(), 3u);
    // One item alone taking longer than the budget: exactly that one.
    stepping.step = 31;
    frame();
    EXPECT_EQ(cache()->getLoaded(), 4u);
    // 30 ms is still within the budget: the third item is taken at 45.
    stepping.step = 15;
    frame();
    EXPECT_EQ(cache()->getLoaded(), 7u);
}

TEST_F(CoverCacheTest, FastLoadsReachExactlyOneHundredAtTheLastItem) {
    cache()->startCache();
    // With a step of 0 no time passes between readings, so the budget never runs out and a single
    // frame takes all 609 items.
    stepping.step = 0;
    frame();
    EXPECT_EQ(cache()->getLoaded(), 609u);
    EXPECT_EQ(cache()->getPercent(), 100.0f);
    EXPECT_FALSE(cache()->isRunning()) << "a complete preload stops";
    const PreloadLists& lists = cache()->getLists();
    EXPECT_EQ(lists.nextSheet, 3u);
    EXPECT_GT(ResourceManager::getInstance()->getTextureCount(TexturesConst::COVER_SKY), 0);
    // A second start begins again at the first texture.
    cache()->startCache();
    EXPECT_EQ(cache()->getLoaded(), 0u);
    EXPECT_EQ(cache()->getLists().nextTexture, 0u);
    stepping.step = 31;
    frame();
    EXPECT_EQ(cache()->getLists().nextTexture, 1u);
}

TEST_F(CoverCacheTest, ReleasingGivesBackOnceAndKeepsTheLists) {
    cache()->startCache();
    frame();
    ASSERT_EQ(cache()->getPercent(), 100.0f);
    // The count is compared with this reading rather than a fixed number: the first release must
    // lower it by exactly one and the second must leave it there.
    const int skyUses = ResourceManager::getInstance()->getTextureCount(TexturesConst::COVER_SKY);
    cache()->releaseCache();
    EXPECT_EQ(ResourceManager::getInstance()->getTextureCount(TexturesConst::COVER_SKY), skyUses - 1);
    cache()->releaseCache();
    EXPECT_EQ(ResourceManager::getInstance()->getTextureCount(TexturesConst::COVER_SKY), skyUses - 1);
    EXPECT_EQ(cache()->getLists().textures.size(), 599u);
    EXPECT_EQ(cache()->getPercent(), 100.0f);
}

}  // namespace
}  // namespace scenes_test
