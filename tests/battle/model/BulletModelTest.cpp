/*
 * Tests bullets at two levels. The first tests build a bullet with no battle and check its flight,
 * the field's bounds, the damage shares and the random ranges. The BulletHitTest cases start a
 * battle, spawn monsters with recording listeners, hand bullets to the battle's bullet manager and
 * step only that manager. The manager owns a bullet once it is added, so the tests keep the raw
 * pointer addBullet returns and read it before the step that removes the finished bullet.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <vector>

#include "WeaponTestKit.h"
#include "battle/model/BulletModelMgr.h"
#include "battle/model/GrenadeBulletModel.h"
#include "battle/model/HeavyBulletModel.h"
#include "battle/model/IceBulletModel.h"
#include "battle/model/LaserBulletModel.h"
#include "battle/model/RandomManager.h"
#include "battle/model/ShotgunBulletModel.h"

namespace battle_test {
namespace {

// Records where each hit test happens.
class ProbeBullet final : public WeaponBulletModel {
public:
    ProbeBullet() : WeaponBulletModel(11) {}
    std::vector<float> testedX;
    // Reporting no hit lets the bullet go through all its sub-steps without a monster to meet.
    bool detectCollision() override {
        testedX.push_back(x_);
        return false;
    }
};

TEST(WeaponBulletModelTest, FliesInSubStepsOfTwentyUnitsWithAHitTestAfterEach) {
    ProbeBullet bullet;
    bullet.init(100, 400, 4000, 0);
    // 4000 units a second for 1/60 s is 66.667 units: three steps of 20 and a last one of 6.667.
    EXPECT_FALSE(bullet.update(1.0f / 60.0f));
    ASSERT_EQ(bullet.testedX.size(), 4u);
    EXPECT_FLOAT_EQ(bullet.testedX[0], 120);
    EXPECT_FLOAT_EQ(bullet.testedX[1], 140);
    EXPECT_FLOAT_EQ(bullet.testedX[2], 160);
    EXPECT_NEAR(bullet.testedX[3], 166.667f, 0.01f);
    EXPECT_FALSE(bullet.isFinished());
}

TEST(WeaponBulletModelTest, EveryBulletLeavesAtTheFieldsBounds) {
    // Fast bullets leave after a sub-step, slow ones after their only step.
    const struct {
        // Angle -90 flies up and 90 down: 30 units a second is 0.5 a frame, so 2047.9 rises to
        // 2048.4 and 0.2 falls to -0.3.
        float x, y, speed, angle;
    } cases[] = {
        {2040, 400, 4000, 0}, {2047.5f, 400, 60, 0}, {0.5f, 400, 60, 180}, {500, 2047.9f, 30, -90}, {500, 0.2f, 30, 90},
    };
    for (const auto& c : cases) {
        ProbeBullet bullet;
        bullet.init(c.x, c.y, c.speed, c.angle);
        EXPECT_TRUE(bullet.update(1.0f / 60.0f)) << c.x << ", " << c.y;
        EXPECT_TRUE(bullet.isFinished()) << c.x << ", " << c.y;
    }
    ProbeBullet lost;
    // A speed that is not a number gives such a position too, and ordered comparisons with it are
    // false, so a check that only asks whether x is beyond an edge would keep this bullet flying.
    lost.init(1000, 400, std::numeric_limits<float>::quiet_NaN(), 0);
    EXPECT_TRUE(lost.update(1.0f / 60.0f));
    ProbeBullet inside;
    inside.init(1000, 400, 60, 0);
    EXPECT_FALSE(inside.update(1.0f / 60.0f));
    EXPECT_FALSE(inside.isFinished());
}

TEST(HeavyBulletModelTest, VictimsShareTheDamageFirstThenHalvingThenOnePercent) {
    HeavyBulletModel bullet(13, 0.8f, 0.6f);
    // From the second victim's 0.6 the share halves down to 0.01875; the next half, 0.009375, is
    // below one percent, so 0.01 holds from there on.
    const float expected[] = {0.8f, 0.6f, 0.3f, 0.15f, 0.075f, 0.0375f, 0.01875f, 0.01f, 0.01f};
    for (std::size_t n = 0; n < std::size(expected); ++n) EXPECT_FLOAT_EQ(bullet.shareOfVictim(n), expected[n]) << n;
}

TEST(ShotgunBulletModelTest, PelletSpeedAndAngleJitterStayInTheirRanges) {
    RandomManager::getGameRandom().setSeed(5);
    for (int i = 0; i < 200; ++i) {
        ShotgunBulletModel pellet(12, 900);
        // A pellet's init takes the angle third, where a plain bullet takes its speed, so the
        // angles here come out as 9, 10 or 11.
        pellet.init(100, 400, 10, 0);
        EXPECT_GE(pellet.getSpeed(), 101);
        EXPECT_LE(pellet.getSpeed(), 900);
        const float jitter = pellet.getAngle() - 10;
        EXPECT_TRUE(jitter == -1 || jitter == 0 || jitter == 1) << jitter;
    }
}

class BulletHitTest : public WeaponBattleTest {
protected:
    // The bullets built below carry these weapon ids. Tests that use weapon 11 or 14 put it in
    // slot 0 instead, before fightBattle.
    void SetUp() override {
        WeaponBattleTest::SetUp();
        equip(0, 13);
        equip(1, 12);
        equip(2, 22);
        equip(3, 23);
    }
    BulletModelMgr& bullets() { return *battle_->getBulletModelMgr(); }
    // Steps only the bullets, so the monsters stand still.
    void flyBullets(int frames) {
        for (int i = 0; i < frames; ++i) bullets().update(1.0f / 60.0f);
    }
    // Steps the bullets until this one finished (it stays readable until the next step).
    void flyUntilFinished(const WeaponBulletModel* bullet, int maxFrames = 120) {
        // Checking before each single frame matters: one step past the finish would remove the
        // bullet and leave the pointer dangling. The frame limit ends the loop for a bullet that
        // never finishes.
        for (int i = 0; i < maxFrames && !bullet->isFinished(); ++i) flyBullets(1);
    }
    // The monster gets only a pointer, so the listener must stay in place while bullets fly; the
    // tests size their listener vectors up front for this.
    MonsterModel& listened(int id, float x, float y, RecordingMonsterListener& listener) {
        MonsterModel& m = spawn(id, x, y);
        m.setListener(&listener);
        return m;
    }
};

TEST_F(BulletHitTest, AHeavyBulletHitsEachMonsterOnceAndFliesOn) {
    fightBattle();
    // Nine monsters in a row, each 96 units wide: the bullet spends several sub-steps in each.
    std::vector<RecordingMonsterListener> listeners(9);
    for (int i = 0; i < 9; ++i) listened(TANK, 400.0f + 100.0f * static_cast<float>(i), 300, listeners[i]);
    auto heavy = std::make_unique<HeavyBulletModel>(13, 1.0f, 0.6f);
    heavy->init(300, 400, 3000, 0);
    HeavyBulletModel* bullet = static_cast<HeavyBulletModel*>(bullets().addBullet(std::move(heavy)));
    // 30 frames of 50 units take the bullet from 300 to 1800, past the last monster's right edge
    // at 1248 but still inside the field, so it can be read afterwards.
    flyBullets(30);
    const int expected[] = {160, 96, 48, 24, 12, 6, 3, 2, 2};  // int(160 x share + 0.5)
    for (int i = 0; i < 9; ++i) {
        ASSERT_EQ(listeners[i].hits.size(), 1u) << "monster " << i;
        EXPECT_EQ(listeners[i].hits[0].first, expected[i]) << "monster " << i;
    }
    EXPECT_EQ(bullet->getHitIds().size(), 9u);
}

TEST_F(BulletHitTest, APlainBulletStopsAtTheFirstMonsterInListOrder) {
    equip(0, 11);
    fightBattle();
    RecordingMonsterListener first, second;
    listened(TANK, 600, 300, first);
    listened(TANK, 600, 310, second);  // the same box but 10 higher, added later
    auto bullet = std::make_unique<WeaponBulletModel>(11);
    bullet->init(400, 400, 4000, 0);
    WeaponBulletModel* plain = bullets().addBullet(std::move(bullet));
    flyUntilFinished(plain);
    EXPECT_TRUE(plain->isFinished());
    EXPECT_EQ(first.hits.size(), 1u);
    EXPECT_EQ(second.hits.size(), 0u);
    // Seen finished for one frame, then gone.
    EXPECT_EQ(bullets().getBullets().size(), 1u);
    flyBullets(1);
    EXPECT_TRUE(bullets().getBullets().empty());
}

TEST_F(BulletHitTest, AGrenadeSharesItsSplashAmongTheMonstersInItsRadius) {
    fightBattle();
    std::vector<RecordingMonsterListener> near(4);
    // The four stand at 560, 585, 610 and 635, around the burst at 600. The far one's box starts
    // at 752, which is 152 units away and outside the radius of 120.
    for (int i = 0; i < 4; ++i) listened(TANK, 560.0f + 25.0f * static_cast<float>(i), 300, near[i]);
    RecordingMonsterListener far;
    listened(TANK, 800, 300, far);
    auto grenade = std::make_unique<GrenadeBulletModel>(22, 0.8f, 120);
    // Here the last two arguments are the target point: the grenade ends at x 600 rather than
    // flying on to the bounds.
    grenade->init(95, 400, 600, 300);
    WeaponBulletModel* bullet = bullets().addBullet(std::move(grenade));
    flyUntilFinished(bullet);
    EXPECT_TRUE(bullet->isFinished());
    EXPECT_FLOAT_EQ(bullet->getPosition().x, 600);
    for (const auto& listener : near) {
        ASSERT_EQ(listener.hits.size(), 1u);
        EXPECT_EQ(listener.hits[0].first, 14);  // int(70 x 0.8 / 4 + 0.5)
    }
    EXPECT_TRUE(far.hits.empty());

    // A burst with no monster in its radius has nobody to share the damage among and must still
    // finish.
    auto empty = std::make_unique<GrenadeBulletModel>(22, 0.8f, 120);
    empty->init(95, 400, 1100, 600);
    WeaponBulletModel* miss = bullets().addBullet(std::move(empty));
    flyUntilFinished(miss);
    EXPECT_TRUE(miss->isFinished());
    EXPECT_TRUE(far.hits.empty());
}

TEST_F(BulletHitTest, TheIceBombFreezesOnlyTheLivingButCountsTheDead) {
    fightBattle();
    RecordingMonsterListener alive, dead;
    MonsterModel& a = listened(TANK, 580, 300, alive);
    MonsterModel& d = listened(WALKER, 620, 300, dead);
    // Only the bullets are stepped from here on, so the dead monster stays in the list. It still
    // counts as a second sharer, which is why the living one takes 15 and not 30.
    d.beHit(1000, false);  // dead, still in the manager until the monsters' next step
    ASSERT_TRUE(d.isDead());
    auto ice = std::make_unique<IceBulletModel>(23, 2.0f, 100);
    ice->init(95, 400, 600, 300);
    flyUntilFinished(bullets().addBullet(std::move(ice)));
    ASSERT_EQ(alive.hits.size(), 1u);
    EXPECT_EQ(alive.hits[0].first, 15);  // int(30 / 2 + 0.5)
    EXPECT_TRUE(a.getDebuffContainer()->hasDebuff(0));
    EXPECT_FALSE(d.getDebuffContainer()->hasDebuff(0));
}

TEST_F(BulletHitTest, ALaserShotHitsItsTargetOnceAndNothingOnceTheTargetLeft) {
    equip(0, 14);
    fightBattle();
    RecordingMonsterListener listener;
    MonsterModel& m = listened(WALKER, 600, 300, listener);
    WeaponBulletModel* hit = bullets().addBullet(std::make_unique<LaserBulletModel>(14, m.getSeqId()));
    // No monster has the id 999, so this shot finds no target; it must end in its first step like
    // the one that hits.
    WeaponBulletModel* gone = bullets().addBullet(std::make_unique<LaserBulletModel>(14, 999));
    flyBullets(1);
    EXPECT_TRUE(hit->isFinished());
    EXPECT_TRUE(gone->isFinished());
    ASSERT_EQ(listener.hits.size(), 1u);
    EXPECT_EQ(listener.hits[0].first, LASER_ATTACK);
}

TEST_F(BulletHitTest, APelletEndsWithItsLife) {
    fightBattle();
    auto pellet = std::make_unique<ShotgunBulletModel>(12, 100);
    pellet->init(300, 400, 0, 700);
    WeaponBulletModel* bullet = bullets().addBullet(std::move(pellet));
    flyBullets(17);  // 0.283 s
    EXPECT_FALSE(bullet->isFinished());
    // At most two more frames, up to 0.317 s, so the pellet's life must run out between 0.283 s
    // and there.
    flyUntilFinished(bullet, 2);
    EXPECT_TRUE(bullet->isFinished());
    const std::vector<std::unique_ptr<WeaponBulletModel>>& list = bullets().getBullets();
    ASSERT_EQ(list.size(), 1u);
    // The finished pellet is still listed, and as the battle's first bullet it has sequence id 0.
    EXPECT_EQ(list[0]->getSeqId(), 0);
}

}  // namespace
}  // namespace battle_test
