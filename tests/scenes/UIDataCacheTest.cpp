/*
 * Drives the shared UI state cache through its setters and reads the results back, directly and
 * through the battle and UI services that answer from it. The scene fixture resets the cache
 * before each test, so a test writes just the values it needs. Equipped weapons and player
 * settings come from the game data, set up by the same fixture.
 */
#include <gtest/gtest.h>

#include "base/util/EventDef.h"
#include "battle/model/BattleServices.h"
#include "document/PlayerSaver.h"
#include "engine/core/EventListenerCustom.h"
#include "scenes/UIDataCache.h"
#include "tests/scenes/SceneTestKit.h"
#include "ui/UiServices.h"

namespace scenes_test {
namespace {

using UIDataCacheTest = SceneTest;

TEST_F(UIDataCacheTest, StartValuesAreZeroExceptTheHomeOffset) {
    UIDataCache* cache = UIDataCache::getInstance();
    // A run's values, then the reset back to the start.
    cache->setStageId(12);
    cache->setShopTabIdx(3);
    cache->setHomeOffset(-20.0f);
    cache->setWeaponEvolved(true);
    cache->updateCapacity(11, 40);
    cache->reset();
    EXPECT_EQ(cache->getCapacity(11), 0);
    EXPECT_EQ(cache->getTotalCapacity(), 0);
    EXPECT_EQ(cache->getStageId(), 0);
    EXPECT_EQ(cache->getShopTabIdx(), 0);
    EXPECT_EQ(cache->getAccessoryPanel(), nullptr);
    EXPECT_FALSE(cache->getWeaponEvolved());
    // The one start value checked here that is not zero, null or false; the -20 written above
    // shows that the reset restores it.
    EXPECT_EQ(cache->getHomeOffset(), -700.0f);
}

TEST_F(UIDataCacheTest, ItIsTheSelectedDifficultyOfTheBattleAndTheMissions) {
    UIDataCache::getInstance()->setDifficultTabId(2);
    EXPECT_EQ(BattleServices::selectedDifficulty(), 2);
    UIDataCache::getInstance()->setDifficultTabId(0);
    EXPECT_EQ(BattleServices::selectedDifficulty(), 0);
}

TEST_F(UIDataCacheTest, ItIsTheUiKitsUpgradeFlags) {
    UIDataCache* cache = UIDataCache::getInstance();
    ASSERT_EQ(UiServices::upgradeFlags(), cache);
    cache->setWeaponId(21);
    UiServices::upgradeFlags()->setWeaponEvolved(true);
    EXPECT_TRUE(cache->getWeaponEvolved());
    EXPECT_EQ(UiServices::upgradeFlags()->getWeaponId(), 21);
}

TEST_F(UIDataCacheTest, TheTotalCapacityCountsOnlyEquippedWeapons) {
    GameDataMgr* data = GameDataMgr::getInst(0);
    data->equip(0, 11, true);
    data->equip(1, 12, true);
    // Weapon id 0 in slots 2 and 3 leaves 11 and 12 as the equipped weapons.
    data->equip(2, 0, true);
    data->equip(3, 0, true);
    int posted = 0;
    engine::EventDispatcher::getInstance().addCustomListener(EventDef::UI_updateTotalCapacity,
                                                             [&posted](engine::EventCustom*) { ++posted; });
    UIDataCache* cache = UIDataCache::getInstance();
    cache->updateCapacity(11, 300);
    cache->updateCapacity(21, 1000);  // not equipped
    cache->updateCapacity(12, 50);
    // 300 + 50 = 350; the 1000 of weapon 21 is kept under its own id but stays out of the sum.
    EXPECT_EQ(cache->getTotalCapacity(), 350);
    EXPECT_EQ(cache->getCapacity(21), 1000);
    // The event also comes for weapon 21, although that update leaves the total as it was.
    EXPECT_EQ(posted, 3);
}

TEST_F(UIDataCacheTest, SnapshotsAreCopiesByValue) {
    auto* live = dynamic_cast<PlayerSaver*>(GameDataMgr::getInst(0)->getSaver(PlayerSaver::NAME));
    ASSERT_NE(live, nullptr);
    live->setAutoAtk(true);
    UIDataCache::getInstance()->snapshotPlayer();
    // Changed after the snapshot: one that shared the live saver would now read false.
    live->setAutoAtk(false);
    EXPECT_TRUE(UIDataCache::getInstance()->getPlayerSnapshot()->getAutoAtk());
}

}  // namespace
}  // namespace scenes_test
