#include <gtest/gtest.h>

#include "BattleTestKit.h"

namespace battle_test {
namespace {

class MonsterQueriesTest : public BattleTest {
protected:
    MonsterModelMgr& monsters() { return *battle_->getMonsterModelMgr(); }
};

using Ids = std::vector<int>;

TEST_F(MonsterQueriesTest, TargetsAreStrictlyWithinRangeInTheModesOrder) {
    scriptedBattle();
    spawn(WALKER, 100.9f, 0, 3.0f);  // 1: distance 100.9, 300 hp
    spawn(WALKER, 100.2f, 0, 1.0f);  // 2: distance 100.2 (same whole part), 100 hp
    spawn(WALKER, 50, 0, 2.0f);      // 3: distance 50, 200 hp
    spawn(WALKER, 200, 0, 4.0f);     // 4: distance exactly 200
    spawn(WALKER, 199.5f, 0, 0.5f);  // 5: distance 199.5, 50 hp
    const struct {
        int mode;
        Ids order;
    } cases[] = {
        {MonsterModelMgr::NEAREST, {3, 1, 2, 5}},
        {MonsterModelMgr::FARTHEST, {5, 1, 2, 3}},
        {MonsterModelMgr::MOST_HP, {1, 3, 2, 5}},
        {MonsterModelMgr::LEAST_HP, {5, 2, 3, 1}},
        {9, {1, 2, 3, 5}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(monsters().chooseTargets(0, 0, 200, 10, c.mode), c.order) << "mode " << c.mode;
        EXPECT_EQ(monsters().chooseTarget(0, 0, 200, c.mode), c.order.front()) << "mode " << c.mode;
    }
    EXPECT_EQ(monsters().chooseTargets(0, 0, 200, 3, 0), (Ids{3, 1, 2}));
    EXPECT_EQ(monsters().chooseTargets(0, 0, 60, 3, 0), (Ids{3}));
    EXPECT_TRUE(monsters().chooseTargets(0, 0, 200, 0, 0).empty());
    EXPECT_EQ(monsters().chooseTarget(0, 0, 10, 0), -1);
    EXPECT_EQ(monsters().findMonsterById(2)->getParam(), 100);
}

TEST_F(MonsterQueriesTest, ManyEqualKeysKeepSpawnOrder) {
    scriptedBattle();
    Ids expected;
    for (int i = 0; i < 40; ++i) {
        spawn(WALKER, 100.0f + 0.01f * static_cast<float>(i), 0);
        expected.push_back(i + 1);
    }
    EXPECT_EQ(monsters().chooseTargets(0, 0, 500, 40, MonsterModelMgr::NEAREST), expected);
}

TEST_F(MonsterQueriesTest, ADeadMonsterStaysATargetUntilTheNextUpdate) {
    scriptedBattle();
    MonsterModel& m = spawn(WALKER, 600, 300);
    m.beHit(1000, false);
    EXPECT_EQ(monsters().chooseTarget(600, 300, 10, 0), 1);
    EXPECT_FALSE(monsters().isTargetValid(1, 600, 300, 10));
    step(1, 0.016f);
    EXPECT_EQ(monsters().chooseTarget(600, 300, 10, 0), -1);
    EXPECT_EQ(monsters().findMonsterById(1), nullptr);
}

TEST_F(MonsterQueriesTest, CircleAndRectangleTestPositionsStrictly) {
    scriptedBattle();
    spawn(WALKER, 500, 300);  // 1
    spawn(WALKER, 600, 300);  // 2
    spawn(WALKER, 550, 350);  // 3
    EXPECT_EQ(monsters().getCircleMonsterIds(500, 300, 100), (Ids{1, 3}));
    EXPECT_EQ(monsters().getCircleMonsterIds(500, 300, 100.01f), (Ids{1, 2, 3}));
    EXPECT_EQ(monsters().getRectMonsterIds(550, 300, 100, 100), (Ids{}));  // 500 and 600 on the edges, 350 too
    EXPECT_EQ(monsters().getRectMonsterIds(550, 300, 101, 99), (Ids{1, 2}));
    EXPECT_EQ(monsters().getRectMonsterIds(550, 325, 120, 60), (Ids{1, 2, 3}));
    EXPECT_EQ(monsters().getMonsterIdsInAim(2, 500, 300, 100, 0), (Ids{1, 3}));
    EXPECT_EQ(monsters().getMonsterIdsInAim(6, 550, 345, 20, 0), (Ids{3}));
    EXPECT_TRUE(monsters().getMonsterIdsInAim(4, 550, 320, 100, 0).empty());
}

TEST_F(MonsterQueriesTest, TheBeamCoversHeadsInsideItsTurnedRectangle) {
    scriptedBattle();
    // Heads are 180 above the feet.
    spawn(WALKER, 700, 355);  // 1: head (700, 535), on the beam's axis at angle 0
    spawn(WALKER, 700, 420);  // 2: head 65 above the axis
    spawn(WALKER, 700, 155);  // 3: head at 335, below the axis
    spawn(WALKER, 600, 35);   // 4: head (600, 215), near but outside the 30 degree beam below
    EXPECT_EQ(monsters().getRayMonsterIds(85, 535, 100, 0), (Ids{1}));
    EXPECT_EQ(monsters().getRayMonsterIds(85, 535, 140, 0), (Ids{1, 2}));
    // At 30 degrees the beam turns right and down: y falls by tan(30) per unit of x.
    MonsterModel& low = spawn(WALKER, 585, 535 - 500 * 0.57735f - 180);  // 5: head on that line
    (void)low;
    EXPECT_EQ(monsters().getRayMonsterIds(85, 535, 20, 30), (Ids{5}));
    EXPECT_EQ(monsters().getMonsterIdsInAim(1, 85, 535, 20, 30), (Ids{5}));
}

TEST_F(MonsterQueriesTest, TheThinRayHitsBodyBoxesItCrossesOrClips) {
    scriptedBattle();
    spawn(WALKER, 700, 400);  // 1: box x 652 to 748, y 400 to 580
    spawn(WALKER, 900, 650);  // 2: box x 852 to 948, y 650 to 830
    EXPECT_EQ(monsters().getRayMonsterIds(85, 500, 0), (Ids{1}));
    EXPECT_EQ(monsters().getRayMonsterIds(85, 700, 0), (Ids{2}));
    EXPECT_TRUE(monsters().getRayMonsterIds(85, 300, 0).empty());
    // Rising at 45 degrees: y = x - 347.5 clips box 1 at its lower right corner; one unit lower misses.
    EXPECT_EQ(monsters().getRayMonsterIds(0, -347.5f, -45), (Ids{1}));
    EXPECT_TRUE(monsters().getRayMonsterIds(0, -349, -45).empty());
}

}  // namespace
}  // namespace battle_test
