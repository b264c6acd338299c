/*
 * Exercises timed speed factors on a bare SpeedManager, then debuffs on a monster inside a running
 * battle. The first tests call addItem and update directly and read the product of the remaining
 * factors with getRate. The debuff tests spawn a monster, add to its container and advance the
 * battle with step, so a debuff added between steps shows its effect on speed, hit points or stop
 * count after the next step.
 */
#include <gtest/gtest.h>

#include "BattleTestKit.h"
#include "battle/model/DebuffContainerModel.h"
#include "battle/model/DebuffModel.h"
#include "battle/model/SpeedManager.h"

namespace battle_test {
namespace {

TEST(SpeedManagerTest, ItemsMultiplyAndRunOut) {
    SpeedManager speed;
    speed.addItem(0, 0.4f, 1.0f, SpeedManager::CONSTANT);
    speed.addItem(3, 0.5f, 2.0f, SpeedManager::CONSTANT);
    EXPECT_FLOAT_EQ(speed.getRate(), 0.2f);
    // Renewing an id only changes its remaining time.
    speed.addItem(0, 0.9f, 3.0f, SpeedManager::CONSTANT);
    EXPECT_FLOAT_EQ(speed.getRate(), 0.2f);
    // The 2 s item with factor 0.5 is gone after 2.5 s. Id 0 was renewed to 3 s but kept its
    // factor 0.4, and has 0.5 s left, which the next update uses up exactly.
    speed.update(2.5f);
    EXPECT_FLOAT_EQ(speed.getRate(), 0.4f);
    speed.update(0.5f);
    EXPECT_FLOAT_EQ(speed.getRate(), 1.0f);
}

TEST(SpeedManagerTest, RampItemClimbsTowardOne) {
    SpeedManager speed;
    speed.addItem(1, 0.5f, 2.0f, SpeedManager::RAMP);
    speed.update(1.0f);
    // Halfway through the ramp: 0.5 + (1 - 0.5) * 1.0 / 2.0 = 0.75.
    EXPECT_FLOAT_EQ(speed.getRate(), 0.75f);
    speed.update(1.0f);
    EXPECT_TRUE(speed.getItems().empty());
    // A zero duration has no ramp and ends at the next update.
    speed.addItem(2, 0.5f, 0.0f, SpeedManager::RAMP);
    EXPECT_FLOAT_EQ(speed.getRate(), 0.5f);
    speed.update(0.016f);
    EXPECT_FLOAT_EQ(speed.getRate(), 1.0f);
}

class DebuffTest : public BattleTest {};

TEST_F(DebuffTest, PalsySlowsWalkAndAttackAndIsExtendedButNotItsSpeedItems) {
    MonsterModel& m = spawn(WALKER, 800, 300);
    m.getDebuffContainer()->addDebuff(DebuffModel::PALSY, 1.0f, m.getSeqId(), 0, 0);
    step(1, 0.1f);
    EXPECT_FLOAT_EQ(m.getMoveSpdMgr()->getRate(), 0.4f);
    EXPECT_FLOAT_EQ(m.getAtkSpdMgr()->getRate(), 0.4f);
    // The debuff starts before the monster walks in the same step.
    EXPECT_NEAR(m.getPosition().x, 800 - 40 * 0.1f * 0.4f, 1e-3);
    // The first palsy has 0.9 s left here, so the 3 s replace it.
    m.getDebuffContainer()->addDebuff(DebuffModel::PALSY, 3.0f, m.getSeqId(), 0, 0);
    step(10, 0.1f);  // 1.1 s: the speed items of the first palsy are gone
    EXPECT_FLOAT_EQ(m.getMoveSpdMgr()->getRate(), 1.0f);
    EXPECT_TRUE(m.getDebuffContainer()->hasDebuff(DebuffModel::PALSY));
}

TEST_F(DebuffTest, ReapplyKeepsTheLongerRemainingTime) {
    MonsterModel& m = spawn(WALKER, 800, 300);
    DebuffContainerModel& debuffs = *m.getDebuffContainer();
    debuffs.addDebuff(DebuffModel::BURN, 5.0f, m.getSeqId(), 1.0f, 0);
    debuffs.addDebuff(DebuffModel::BURN, 2.0f, m.getSeqId(), 1.0f, 0);
    EXPECT_FLOAT_EQ(debuffs.getDebuffs().at(DebuffModel::BURN)->getDuration(), 5.0f);
    debuffs.addDebuff(DebuffModel::BURN, 8.0f, m.getSeqId(), 1.0f, 0);
    EXPECT_FLOAT_EQ(debuffs.getDebuffs().at(DebuffModel::BURN)->getDuration(), 8.0f);
    // An id outside the known debuffs adds no entry, so the burn stays the only one.
    debuffs.addDebuff(7, 8.0f, m.getSeqId(), 1.0f, 0);
    EXPECT_EQ(debuffs.getDebuffs().size(), 1u);
}

TEST_F(DebuffTest, FullResistanceGivesADebuffThatEndsInItsFirstStep) {
    MonsterModel& m = spawn(DROPPER, 800, 300);
    m.getDebuffContainer()->addDebuff(DebuffModel::FREEZE, 3.0f, m.getSeqId(), 0, 0);
    // Even a fully resisted debuff is entered at once; only the next step removes it.
    ASSERT_TRUE(m.getDebuffContainer()->hasDebuff(DebuffModel::FREEZE));
    step(1, 0.016f);
    EXPECT_FALSE(m.getDebuffContainer()->hasDebuff(DebuffModel::FREEZE));
    EXPECT_EQ(m.getStopCount(), 0);
    // Palsy resist 500 halves the duration.
    m.getDebuffContainer()->addDebuff(DebuffModel::PALSY, 3.0f, m.getSeqId(), 0, 0);
    EXPECT_FLOAT_EQ(m.getDebuffContainer()->getDebuffs().at(DebuffModel::PALSY)->getDuration(), 1.5f);
}

TEST_F(DebuffTest, BurnTicksAtMostOncePerStep) {
    MonsterModel& m = spawn(BOSS, 1000, 300);
    m.getDebuffContainer()->addDebuff(DebuffModel::BURN, 10.0f, m.getSeqId(), 1.0f, 300);
    // Burn of 300 with a period of 1 s. Elapsed time runs 0.9, 1.1, 1.6, 2.1, 2.2 and 4.7 s, and
    // the last step passes two full periods yet costs 300 only once.
    const struct {
        float dt;
        int hpAfter;
    } steps[] = {{0.9f, 1000}, {0.2f, 700}, {0.5f, 700}, {0.5f, 400}, {0.1f, 400}, {2.5f, 100}};
    for (const auto& s : steps) {
        step(1, s.dt);
        EXPECT_EQ(m.getHp(), s.hpAfter);
    }
}

TEST_F(DebuffTest, FreezeHoldsTheMonsterAndAKilledMonsterIsNotReleased) {
    MonsterModel& m = spawn(WALKER, 800, 300);
    m.getDebuffContainer()->addDebuff(DebuffModel::FREEZE, 1.0f, m.getSeqId(), 0, 0);
    step(5, 0.1f);
    EXPECT_EQ(m.getStopCount(), 1);
    EXPECT_FLOAT_EQ(m.getPosition().x, 800);
    EXPECT_NEAR(m.getTimeSinceAttack(), 0.5f, 1e-5);  // the attack interval still runs
    // The freeze has 0.5 s left at the kill, so the stop count falls to 0 through the death and
    // not because the debuff ran out.
    m.beHit(1000, false);
    EXPECT_TRUE(m.isDead());
    EXPECT_EQ(m.getStopCount(), 0);
}

TEST_F(DebuffTest, FreezeEndsAndTheMonsterWalksOn) {
    MonsterModel& m = spawn(WALKER, 800, 300);
    m.getDebuffContainer()->addDebuff(DebuffModel::FREEZE, 0.25f, m.getSeqId(), 0, 0);
    // The 0.25 s freeze ends within the third step, at 0.3 s. The position is checked one step
    // later, when the monster has had a full step to walk.
    step(3, 0.1f);
    EXPECT_EQ(m.getStopCount(), 0);
    step(1, 0.1f);
    EXPECT_LT(m.getPosition().x, 800);
}

}  // namespace
}  // namespace battle_test
