/*
 * Follows monster projectiles from the choice of their type to their impact. The first two tests
 * need no loaded data: one checks the mapping from model to projectile type, the other flies a
 * single ballistic bullet. The fixture tests let the bullet manager of a scripted battle move its
 * bullets and watch the castle's hit points, once with the wall alone and once with an extra
 * object in the way.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "BattleTestKit.h"
#include "battle/model/BulletModel.h"
#include "battle/model/MonsterBulletModelMgr.h"
#include "battle/model/RandomManager.h"
#include "battle/model/WallObject.h"

namespace battle_test {
namespace {

TEST(MonsterBulletTypeTest, ModelsMapToTheirProjectiles) {
    BattleModel battle(0);
    MonsterBulletModelMgr manager(battle);
    // Each pair is a model id and its expected type. Ids without a projectile of their own,
    // including 0 and negative ones, fall back to type 3.
    const int cases[][2] = {{104, 1}, {204, 5}, {304, 2}, {404, 4}, {901, 6}, {101, 3}, {0, 3}, {-5, 3}};
    for (const auto& c : cases) EXPECT_EQ(manager.getTypeId(c[0]), c[1]) << c[0];
}

TEST(MonsterBulletArcTest, ABallisticBulletLandsBackAtItsStartHeightOnItsLandingX) {
    BulletModel bullet;
    bullet.init(700, 300);
    // At 500 units a second the 500 units from x 700 to 200 take 1 s. To be back at height 300 by
    // then under a gravity of -500, the bullet must start upwards at 250. Its peak is 250 * 250 /
    // (2 * 500) = 62.5 above the start, or 362.5.
    bullet.initMove(BulletModel::MOVE_BALLISTIC, -500, 0, -500, 200, 300);
    bullet.initAngle(BulletModel::ANGLE_SPIN, 360, 0);
    EXPECT_FLOAT_EQ(bullet.getVelocity().y, 250);
    float highest = 300;
    for (int i = 0; i < 60; ++i) {
        bullet.update(1.0f / 60.0f);
        highest = std::max(highest, bullet.getPosition().y);
    }
    EXPECT_NEAR(bullet.getPosition().x, 200, 0.01f);
    EXPECT_NEAR(bullet.getPosition().y, 300, 0.01f);
    EXPECT_NEAR(highest, 362.5f, 0.1f);
    EXPECT_NEAR(bullet.getAngle(), 360, 0.01f);
}

class MonsterBulletModelTest : public BattleTest {};

TEST_F(MonsterBulletModelTest, AStraightBulletHitsTheWallAtItsLandingLineAndLeavesInThatFrame) {
    BattleModel& battle = scriptedBattle();
    MonsterBulletModelMgr& bullets = *battle.getMonsterBulletModelMgr();
    RandomManager::getGameRandom().setSeed(3);
    MonsterBulletModel* bullet = bullets.create(3, 25, 900, 400);
    // The landing line is drawn at random from the 50 units behind the wall's front at 221, so the
    // test reads it instead of assuming it.
    const float landing = bullet->getDestination().x;
    EXPECT_LE(landing, 221);
    EXPECT_GT(landing, 171);
    const int wallHp = battle.getCastle()->getHp();
    int frames = 0;
    float x = 900;
    // The cap of 100 frames ends the loop even if the bullet does not land.
    while (!bullets.getBullets().empty() && frames < 100) {
        bullets.update(1.0f / 60.0f);
        ++frames;
        if (!bullets.getBullets().empty()) {
            EXPECT_NEAR(bullets.getBullets()[0]->getPosition().x, x - 33.333f, 0.01f);
            x = bullets.getBullets()[0]->getPosition().x;
        }
    }
    // The first step whose end lies left of the landing line.
    EXPECT_EQ(frames, static_cast<int>((900 - landing) / (2000.0f / 60.0f)) + 1);
    EXPECT_EQ(battle.getCastle()->getHp(), wallHp - 25);
}

// An extra wall object in front of the wall, recording what reaches it.
class Barrier final : public WallObject {
public:
    Barrier() : WallObject(400, 250, 50, 200) {}
    std::vector<int> damages;
    void hitDefender(int damage, float, float, int, bool) override { damages.push_back(damage); }
};

TEST_F(MonsterBulletModelTest, AnExtraWallObjectCatchesTheBulletsThatCrossIt) {
    BattleModel& battle = scriptedBattle();
    Barrier barrier;
    battle.getCastle()->addWallObject(&barrier);
    MonsterBulletModelMgr& bullets = *battle.getMonsterBulletModelMgr();
    bullets.create(3, 40, 900, 300);  // crosses the barrier
    bullets.create(3, 40, 900, 500);  // passes above it
    const int wallHp = battle.getCastle()->getHp();
    for (int i = 0; i < 40; ++i) bullets.update(1.0f / 60.0f);
    EXPECT_TRUE(bullets.getBullets().empty());
    EXPECT_EQ(barrier.damages, std::vector<int>{40});
    // A bullet caught by the barrier is used up there, so the wall loses 40 and not 80.
    EXPECT_EQ(battle.getCastle()->getHp(), wallHp - 40);
    // The castle was given the address of a local object and outlives it, so the barrier must be
    // removed before the test returns.
    battle.getCastle()->removeWallObject(&barrier);
}

}  // namespace
}  // namespace battle_test
