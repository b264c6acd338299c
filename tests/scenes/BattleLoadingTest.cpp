/*
 * Checks what is preloaded for a battle and how the loading scene works through it. BattleCache
 * builds its lists from the equipped weapons and from the battle model, so that model has to be
 * initialised first. The loading scene then loads one item per frame, drives the bar from the
 * progress and opens the battle one frame after the last item. CacheManager holds the preload
 * through the battle until the next one replaces it, which the tests follow through texture
 * counts.
 */
#include <gtest/gtest.h>

#include "base/LabelEx.h"
#include "base/SoundsConst.h"
#include "base/SpinesConst.h"
#include "base/TexturesConst.h"
#include "battle/model/BattleModel.h"
#include "battle/model/BattleModelMgr.h"
#include "battle/model/MissionBase.h"
#include "battle/model/MonsterSpriteData.h"
#include "engine/render/ProgressTimer.h"
#include "engine/render/Sprite.h"
#include "managers/MissionManager.h"
#include "scenes/BattleCache.h"
#include "scenes/CacheManager.h"
#include "scenes/LoadingScene.h"
#include "tests/scenes/SceneTestKit.h"

namespace scenes_test {
namespace {

// Prepares stage 1 with mission type 0 and stands on scene 4, the loadout, from where the tests
// enter the loading scene.
class BattleLoadingTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        MonsterSpriteData::getInstance()->init();
        MissionManager::getInstance()->init();
        MissionManager::getInstance()->takeMission(0);
        // The loading scene takes its stage and mission type from this cache, so changing them
        // before go() selects another battle.
        UIDataCache::getInstance()->setStageId(1);
        UIDataCache::getInstance()->setMissionType(0);
        // The loading scene is the real one, and the other ids get a plain placeholder. Reaching
        // the battle therefore shows up as a scene id without a battle being built.
        builder = [](int id) -> engine::Scene* {
            if (id == SceneManager::LOADING) return LoadingScene::scene();
            return engine::createAutoreleased<IdScene>(id);
        };
        go(0);
        go(4);
    }
    void TearDown() override {
        // The loading scene is left before the preload and the battle model it works with are
        // released.
        go(1);
        CacheManager::getInstance()->releaseBattleCache();
        BattleModelMgr::getInstance()->clear();
        // One test empties the sprite data, so it is filled again for whatever runs next.
        MonsterSpriteData::getInstance()->init();
        SceneTest::TearDown();
    }
    static void equip(int a, int b, int c, int d) {
        // The index is the slot number, and an id of 0 leaves that slot empty.
        const int slots[] = {a, b, c, d};
        for (int slot = 0; slot < 4; ++slot) GameDataMgr::getInst(0)->equip(slot, slots[slot], true);
    }
    // A preload made for the battle of the stored stage.
    static engine::RefPtr<BattleCache> preload() {
        // The lists depend on the battle's monsters, so the model must be set up before create().
        // The RefPtr keeps the cache alive for as long as the test looks at it.
        EXPECT_TRUE(BattleModelMgr::getInstance()->init(0, 1));
        return engine::RefPtr<BattleCache>(BattleCache::create());
    }
    static std::vector<std::string> monsterSkeletons() {
        std::vector<std::string> files;
        // Follows the order of the mission's model ids, because the test compares whole lists and
        // not sets.
        for (int id : BattleModelMgr::getInstance()->getBattle(0)->getMission()->getModelIds()) {
            files.push_back(MonsterSpriteData::getInstance()->getData(id)->file);
        }
        return files;
    }
    static int current() { return scenes()->getCurrentSceneType(); }
};

TEST_F(BattleLoadingTest, OneWeaponAndAnEmptySlot) {
    equip(11, 0, 21, 22);
    auto cache = preload();
    ASSERT_NE(cache.get(), nullptr);
    const PreloadLists& lists = cache->getLists();
    std::vector<std::string> skeletons = monsterSkeletons();
    ASSERT_FALSE(skeletons.empty());
    // A weapon without a skeleton of its own yields null and adds nothing. The expected order is
    // monsters, weapon, grenade explosion.
    if (const char* own = BattleCache::getWeaponCache(11)) skeletons.push_back(own);
    skeletons.push_back(SpinesConst::GRENADE_EXPLODE[1]);
    EXPECT_EQ(lists.skeletons, skeletons) << "the empty slot ends the weapons";
    const std::vector<std::string> sounds = {SoundsConst::MACHINEGUN_SHOT_1, SoundsConst::MACHINEGUN_SHOT_2,
                                             SoundsConst::MACHINEGUN_SHOT_3, SoundsConst::BLAST,
                                             SoundsConst::BOMBER_SOUND,      SoundsConst::ZOMBIE_BEHIT,
                                             SoundsConst::ZOMBIE_DEAD};
    EXPECT_EQ(lists.sounds, sounds);
    // These 36 textures are the common part. With this loadout nothing is put before them, so the
    // critical hit texture comes first.
    ASSERT_EQ(lists.textures.size(), 36u);
    EXPECT_EQ(lists.textures.front(), TexturesConst::CRITICAL_HIT);
    EXPECT_EQ(lists.sheets.size(), 3u);
}

TEST_F(BattleLoadingTest, FourWeaponsAddTheirExtrasAndTheBomber) {
    equip(12, 14, 21, 23);
    auto cache = preload();
    const PreloadLists& lists = cache->getLists();
    const std::vector<std::string> head = {TexturesConst::CROSSHAIR_CIRCLE,
                                           TexturesConst::CROSSHAIR_CIRCLE_IN,
                                           TexturesConst::CROSSHAIR_CIRCLE_OUT,
                                           TexturesConst::CROSSHAIR_CROSS,
                                           TexturesConst::ROCKET,
                                           TexturesConst::BOMBER_ROCKET,
                                           TexturesConst::BOMBER,
                                           TexturesConst::CRITICAL_HIT};
    // Seven extra textures go in front of the common 36: four for the crosshair, the rocket, and
    // two for the bomber. That moves the critical hit texture to the eighth place, the last entry
    // of the expected head.
    ASSERT_EQ(lists.textures.size(), 36u + 7u);
    EXPECT_EQ(std::vector<std::string>(lists.textures.begin(), lists.textures.begin() + 8), head);
    // The extra sheet also goes to the front, raising the number from 3 to 4.
    EXPECT_EQ(lists.sheets.front().first, "plists/particle/monsters/ice/shuang.plist");
    EXPECT_EQ(lists.sheets.size(), 4u);
}

TEST_F(BattleLoadingTest, AMonsterWithoutSpriteDataIsSkippedNotFatal) {
    ASSERT_TRUE(BattleModelMgr::getInstance()->init(0, 1));
    // Cleared after the battle model is ready: the mission still names its monsters, but looking
    // up their sprite data now finds nothing.
    MonsterSpriteData::getInstance()->clear();
    engine::RefPtr<BattleCache> cache(BattleCache::create());
    ASSERT_NE(cache.get(), nullptr);
    for (const std::string& file : cache->getLists().skeletons) {
        // Searching backwards from position 0 can match only at the start, so this asks whether
        // the path begins with the monsters' folder.
        EXPECT_EQ(file.rfind("spines/monsters/", 0), std::string::npos) << file;
    }
    EXPECT_EQ(BattleCache::getWeaponCache(999), nullptr) << "a weapon the player lacks";
}

TEST_F(BattleLoadingTest, TheBarFollowsThePreloadAndTheBattleOpensTheFrameAfter) {
    go(SceneManager::LOADING);
    auto* loading = dynamic_cast<LoadingScene*>(director()->getRunningScene());
    ASSERT_NE(loading, nullptr);
    BattleCache* cache = loading->getCache();
    ASSERT_NE(cache, nullptr);
    // The frame stands on the label, 20 units above the bottom, with the bar centred in it.
    ASSERT_NE(loading->getLabel(), nullptr);
    const engine::Rect label = loading->getLabel()->getBoundingBox();
    const engine::Rect frame = loading->getBarBackground()->getBoundingBox();
    EXPECT_FLOAT_EQ(label.getMinY(), 20.0f);
    EXPECT_FLOAT_EQ(frame.getMinY(), label.getMaxY());
    EXPECT_FLOAT_EQ(loading->getProgressBar()->getBoundingBox().getMidX(), frame.size.width / 2);
    EXPECT_EQ(CacheManager::getInstance()->getBattleCache(), cache);
    const int total = static_cast<int>(cache->getLists().total());
    // The total must be well above 10, or the check of a partly filled bar below would meet a
    // finished preload.
    ASSERT_GT(total, 40);
    // The entering frame loads the first item.
    frames(9);
    // One item from the entering frame and nine from these frames make 10. With a total of 50, for
    // example, the bar would stand at 20 percent.
    EXPECT_FLOAT_EQ(loading->getProgressBar()->getPercentage(), 10 * 100.0f / total);
    // The remaining items bring the preload to exactly 100 percent. The bar is already hidden
    // then, but the scene changes only with the next frame.
    frames(total - 10);
    EXPECT_EQ(cache->getPercent(), 100.0f);
    EXPECT_FALSE(loading->getBarBackground()->isVisible());
    EXPECT_EQ(current(), SceneManager::LOADING);
    frames(1);
    EXPECT_EQ(current(), SceneManager::BATTLE);
    // Going back from the loading scene leads to 4, the scene open before it.
    EXPECT_EQ(scenes()->getBackEntry(SceneManager::LOADING), 4);
}

TEST_F(BattleLoadingTest, TheNextBattlesPreloadLetsThePreviousOneGo) {
    go(SceneManager::LOADING);
    BattleCache* first = CacheManager::getInstance()->getBattleCache();
    // One frame per item is enough to finish, and the two on top cover the step into the battle.
    frames(static_cast<int>(first->getLists().total()) + 2);
    ASSERT_EQ(current(), SceneManager::BATTLE);
    EXPECT_EQ(ResourceManager::getInstance()->getTextureCount(TexturesConst::GUN_LIGHT), 1)
        << "the preload stays loaded through the battle";
    go(4);
    go(SceneManager::LOADING);
    // The old pointer is only compared here, not followed, because the first preload may already
    // be destroyed.
    EXPECT_NE(CacheManager::getInstance()->getBattleCache(), first);
    // The entering frame loaded the new preload's first texture; the first preload gave back its own.
    EXPECT_EQ(ResourceManager::getInstance()->getTextureCount(TexturesConst::CRITICAL_HIT), 1);
    // This texture is further down the new list and not loaded yet, so a count of 0 proves that
    // the first preload released it.
    EXPECT_EQ(ResourceManager::getInstance()->getTextureCount(TexturesConst::GUN_LIGHT), 0);
}

TEST_F(BattleLoadingTest, ABattleThatCannotStartReturnsToTheLoadout) {
    UIDataCache::getInstance()->setStageId(1);
    // No battle can be set up for this mission type, so the loading scene has to return to scene 4
    // instead of waiting on a preload.
    UIDataCache::getInstance()->setMissionType(77);
    go(SceneManager::LOADING);
    frames(1);
    EXPECT_EQ(current(), 4);
}

}  // namespace
}  // namespace scenes_test
