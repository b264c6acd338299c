/*
 * Tests the castle wall as the target of monster attacks. The castle comes from a scripted battle;
 * extra wall objects are added to it by pointer, and getWallObj then picks by height whether such
 * an object or the wall itself takes an attack. The objects are locals of each test, so the castle
 * only refers to them.
 */
#include "battle/model/CastleModel.h"

#include <gtest/gtest.h>

#include <vector>

#include "BattleTestKit.h"
#include "battle/model/CastleListener.h"

namespace battle_test {
namespace {

class RecordingCastleListener final : public CastleListener {
public:
    std::vector<std::pair<float, float>> hits;
    void onBehit(float x, float y) override { hits.emplace_back(x, y); }
};

class CastleModelTest : public BattleTest {};

TEST_F(CastleModelTest, TakesHitPointsFromTheHonourRankAndBreaksAtZero) {
    CastleModel& wall = *scriptedBattle().getCastle();
    EXPECT_EQ(wall.getFullHp(), 1000);
    RecordingCastleListener listener;
    wall.setListener(&listener);
    wall.setHp(3000, 3000);
    // 5000 damage on 3000 hit points stops at 0 rather than going to -2000, and the listener gets
    // the position passed in here.
    wall.beHit(5000, 225, 300, 4);
    EXPECT_EQ(wall.getHp(), 0);
    EXPECT_TRUE(wall.isCrash());
    ASSERT_EQ(listener.hits.size(), 1u);
    EXPECT_FLOAT_EQ(listener.hits[0].first, 225);
    EXPECT_FLOAT_EQ(listener.hits[0].second, 300);
}

TEST_F(CastleModelTest, ExtraWallObjectsTakeAttacksStrictlyInsideTheirHeight) {
    CastleModel& wall = *scriptedBattle().getCastle();
    WallObject barbed(200, 300, 60, 100);  // heights 300 to 400, right edge 260
    EXPECT_EQ(wall.getWallObj(350), &wall);
    wall.addWallObject(&barbed);
    // A null object is ignored, so the count stays at one; the wall itself is not in this list
    // either.
    wall.addWallObject(nullptr);
    EXPECT_EQ(wall.getWallObjects().size(), 1u);
    const struct {
        float y;
        bool barbedTakesIt;
    } cases[] = {{350, true}, {300, false}, {400, false}, {301, true}, {250, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(wall.getWallObj(c.y) == &barbed, c.barbedTakesIt) << "height " << c.y;
    }
    // An object that reaches no further right than the wall never takes an attack.
    WallObject behind(100, 300, 100, 100);
    wall.addWallObject(&behind);
    EXPECT_EQ(wall.getWallObj(350), &barbed);
    wall.removeWallObject(&barbed);
    // The object behind still covers height 350 but ends at x 200, so with the barbed one gone the
    // attack falls to the wall.
    EXPECT_EQ(wall.getWallObj(350), &wall);
    wall.beHit(10, 225, 350, 1);
    EXPECT_EQ(wall.getHp(), 990);
}

TEST_F(CastleModelTest, MonsterBulletsStopOnlyStrictlyInsideAnExtraObject) {
    CastleModel& wall = *scriptedBattle().getCastle();
    EXPECT_FALSE(wall.checkMonsterBullet(100, 300));  // the wall itself is not tested
    WallObject barbed(200, 300, 60, 100);
    wall.addWallObject(&barbed);
    EXPECT_TRUE(wall.checkMonsterBullet(230, 350));
    // The object spans x 200 to 260 and y 300 to 400; a point exactly on its left, right or top
    // edge does not stop the bullet.
    EXPECT_FALSE(wall.checkMonsterBullet(200, 350));
    EXPECT_FALSE(wall.checkMonsterBullet(260, 350));
    EXPECT_FALSE(wall.checkMonsterBullet(230, 400));
}

}  // namespace
}  // namespace battle_test
