/*
 * Checks how a speed value becomes an attack interval, and how the weapon manager fills its slots
 * and swaps the two cannons. The manager tests equip slots first and then start a battle, because
 * the manager is built from what is equipped. Slots 0 and 1 take cannons and slots 2 and 3 take
 * towers; switching goes through the battle, which reports whether it took place.
 */
#include <gtest/gtest.h>

#include "WeaponTestKit.h"
#include "battle/model/BulletModelMgr.h"
#include "battle/model/CannonModel.h"
#include "battle/model/TowerModel.h"
#include "battle/model/WeaponModelMgr.h"
#include "battle/model/WeaponStats.h"

namespace battle_test {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

TEST(WeaponStatsTest, TheIntervalIsAThousandSecondsOverTheRateAndNeverBelowARateOfOne) {
    // A speed of 500 gives 1000 / 500 = 2 s, and 1000 with a bonus of 1000 counts as 2000, hence
    // 0.5 s. The last three rates fall below one and give NEVER instead of a division by zero or a
    // negative interval.
    const struct {
        int speed, bonus;
        float interval;
    } cases[] = {{500, 0, 2.0f},
                 {3000, 0, 1.0f / 3.0f},
                 {1000, 1000, 0.5f},
                 {0, 0, WeaponStats::NEVER},
                 {1, -500, WeaponStats::NEVER},
                 {-300, 0, WeaponStats::NEVER}};
    for (const auto& c : cases) EXPECT_FLOAT_EQ(WeaponStats::intervalOf(c.speed, c.bonus), c.interval) << c.speed;
}

class WeaponModelMgrTest : public WeaponBattleTest {
protected:
    WeaponModelMgr& weapons() { return *battle_->getWeaponModelMgr(); }
};

TEST_F(WeaponModelMgrTest, BuildsTheFourSlotsAndLeavesWrongIdsEmpty) {
    equip(0, 13);
    equip(1, 21);  // a tower in a cannon slot
    equip(2, 24);
    equip(3, 14);  // a cannon in a tower slot
    fightBattle();
    ASSERT_NE(weapons().getCannon(0), nullptr);
    EXPECT_EQ(weapons().getCannon(0)->getWeaponId(), 13);
    EXPECT_TRUE(weapons().getCannon(0)->isActive());
    EXPECT_EQ(weapons().getCannon(1), nullptr);
    ASSERT_NE(weapons().getTower(0), nullptr);
    EXPECT_EQ(weapons().getTower(0)->getPosition().y, TowerModel::DOWN_POS_Y);
    EXPECT_EQ(weapons().getTower(1), nullptr);
    // There are two tower slots, so index 2 yields null.
    EXPECT_EQ(weapons().getTower(2), nullptr);
    EXPECT_FALSE(battle_->changeWeapon());
}

TEST_F(WeaponModelMgrTest, ASwitchWhileFiringKeepsFiringFromTheOldAngle) {
    equip(0, 11);
    equip(1, 12);
    fightBattle();
    CannonModel* first = weapons().getCannon(0);
    CannonModel* second = weapons().getCannon(1);
    first->startShoot();
    first->aim(30);
    battle_->update(kFrame);
    second->update(kFrame);  // the backup turns only: its cooldown stands still
    EXPECT_FLOAT_EQ(second->getCooldownTimer(), 0);
    // One frame of turning need not reach 30, so the test takes whatever angle the first cannon
    // has and expects the second to continue from it.
    const float angle = first->getAngle();
    ASSERT_TRUE(battle_->changeWeapon());
    EXPECT_TRUE(weapons().isChanged());
    // The switch exchanges the cannons' places: index 0 is the active one before and after.
    EXPECT_EQ(weapons().getCannon(0), second);
    EXPECT_TRUE(second->isShooting());
    EXPECT_FALSE(first->isShooting());
    EXPECT_FLOAT_EQ(second->getAngle(), angle);
    EXPECT_FALSE(second->isAiming());
    EXPECT_TRUE(second->isActive());
    EXPECT_FALSE(first->isActive());
    ASSERT_TRUE(battle_->changeWeapon());
    // A second switch restores the first order, so isChanged tells whether the cannons are
    // swapped, not whether a switch ever happened.
    EXPECT_FALSE(weapons().isChanged());
    EXPECT_EQ(weapons().getCannon(0), first);
}

TEST_F(WeaponModelMgrTest, WithAnEmptyMainSlotNothingSwapsAndNothingFires) {
    equip(1, 11);
    fightBattle();
    EXPECT_EQ(weapons().getCannon(0), nullptr);
    CannonModel* backup = weapons().getCannon(1);
    ASSERT_NE(backup, nullptr);
    EXPECT_FALSE(backup->isActive());
    EXPECT_FALSE(battle_->changeWeapon());
    EXPECT_FALSE(weapons().isChanged());
    EXPECT_EQ(weapons().getCannon(1), backup);
    backup->startShoot();
    // One second is three intervals at a speed of 3000, enough for an active cannon to have fired.
    for (int i = 0; i < 60; ++i) battle_->update(kFrame);
    EXPECT_TRUE(battle_->getBulletModelMgr()->getBullets().empty());
}

}  // namespace
}  // namespace battle_test
