#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "WeaponTestKit.h"
#include "base/util/Random.h"
#include "battle/model/BulletModelMgr.h"
#include "battle/model/CannonListener.h"
#include "battle/model/CannonModel.h"
#include "battle/model/LaserCannonModel.h"
#include "battle/model/RandomManager.h"
#include "battle/model/ShotgunBulletModel.h"
#include "battle/model/ShotgunModel.h"
#include "battle/model/WeaponModelMgr.h"
#include "managers/WeaponMgr.h"

namespace battle_test {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

class RecordingCannonListener final : public CannonListener {
public:
    int shots = 0;
    void onShoot() override { ++shots; }
};

class CannonModelTest : public WeaponBattleTest {
protected:
    CannonModel& cannonWith(int weaponId) {
        equip(0, weaponId);
        fightBattle();
        CannonModel* cannon = battle_->getWeaponModelMgr()->getCannon(0);
        EXPECT_NE(cannon, nullptr);
        cannon->setListener(&listener_);
        return *cannon;
    }
    // Steps only the cannon, so the monsters stand still.
    void run(CannonModel& cannon, int frames) {
        for (int i = 0; i < frames; ++i) cannon.update(kFrame);
    }
    const std::vector<std::unique_ptr<WeaponBulletModel>>& bullets() {
        return battle_->getBulletModelMgr()->getBullets();
    }
    RecordingCannonListener listener_;
};

// The equip slots hold weapon keys (11-14); the look and the barrel come from the key's current
// form, the weapon row of the saver's item id.
TEST_F(CannonModelTest, TakesTheModelAndBarrelOfItsWeaponsCurrentForm) {
    WeaponMgr::initData();
    const struct { int key, model, barrel; } cases[] = {{11, 110, 110}, {12, 120, 110}, {13, 130, 110}, {14, 140, 110}};
    for (const auto& c : cases) {
        CannonModel& cannon = cannonWith(c.key);
        EXPECT_EQ(cannon.getModelId(), c.model) << c.key;
        EXPECT_EQ(cannon.getBarrelLength(), c.barrel) << c.key;
    }
}

TEST_F(CannonModelTest, TurnsAtItsRateWithoutOvershootTheShortWay) {
    CannonModel& cannon = cannonWith(11);
    cannon.aim(90);
    cannon.rotate(1.0f / 24.0f);
    EXPECT_FLOAT_EQ(cannon.getAngle(), 45);
    cannon.rotate(1.0f / 20.0f);
    EXPECT_FLOAT_EQ(cannon.getAngle(), 90);
    EXPECT_FALSE(cannon.isAiming());
    // The turning direction: the short way, the long way round across 180 degrees.
    const struct {
        float from, to;
        bool positive;
    } cases[] = {{0, 30, true}, {0, -30, false}, {-170, 170, false}, {170, -170, true}, {10, 10.0004f, true}};
    for (const auto& c : cases) {
        cannon.setAngle(c.from);
        cannon.aim(c.to);
        EXPECT_EQ(cannon.getTurnSpeed() > 0, c.positive) << c.from << " to " << c.to;
        EXPECT_FLOAT_EQ(std::fabs(cannon.getTurnSpeed()), 1080);
    }
    // Within 0.001 degrees it does not move at all.
    cannon.rotate(kFrame);
    EXPECT_FLOAT_EQ(cannon.getAngle(), 10);
}

TEST_F(CannonModelTest, AHeldTriggerFiresOnceAimedAndAtItsIntervalWithASeededSpread) {
    CannonModel& cannon = cannonWith(11);
    EXPECT_FLOAT_EQ(cannon.getFireInterval(), 1.0f / 3.0f);
    EXPECT_EQ(cannon.getPower(), CANNON_ATTACK);
    cannon.startShoot();
    cannon.aim(60);
    run(cannon, 20);  // the interval passes while it turns: the shot waits for the turn
    ASSERT_EQ(listener_.shots, 1);
    RandomManager::getGameRandom().setSeed(99);
    Random probe(99);
    const float spread = static_cast<float>(20 - probe.nextInt(41)) / 10.0f;
    run(cannon, 20);
    ASSERT_EQ(listener_.shots, 2);
    ASSERT_EQ(bullets().size(), 2u);
    EXPECT_FLOAT_EQ(bullets()[1]->getAngle(), 60 + spread);
    // From the muzzle, the barrel length along the aim.
    const engine::Vec2 muzzle = cannon.getPosition() + cannon.getAtkPos();
    EXPECT_FLOAT_EQ(bullets()[1]->getPosition().x, muzzle.x);
    EXPECT_FLOAT_EQ(bullets()[1]->getPosition().y, muzzle.y);
    cannon.endShoot();
    run(cannon, 60);
    EXPECT_EQ(listener_.shots, 2);
}

TEST_F(CannonModelTest, AutomaticFireChoosesTheNearestMonsterAndShootsOnlyWhenNotTurning) {
    setAutoAttack(true);
    CannonModel& cannon = cannonWith(11);
    spawn(WALKER, 1290, 300);  // beyond 1200 units of the cannon
    run(cannon, 60);
    EXPECT_EQ(listener_.shots, 0);
    EXPECT_FLOAT_EQ(cannon.getAngle(), 0);
    EXPECT_EQ(cannon.getTargetId(), -1);

    MonsterModel& near = spawn(TANK, 700, 300);
    spawn(TANK, 900, 400);
    cannon.update(kFrame);
    EXPECT_EQ(cannon.getTargetId(), near.getSeqId());
    // A ready cooldown fires in the frame the target is chosen, still along the old aim; the
    // cannon turns from the next frame on and fires no shot while it turns.
    ASSERT_EQ(listener_.shots, 1);
    EXPECT_NEAR(bullets()[0]->getAngle(), 0, 2.001f);
    const engine::Vec2 aimAt = near.getPosition() + near.getCenterOffset();
    const float expected = -std::atan2(aimAt.y - 535, aimAt.x - 85) * 57.29578f;
    cannon.update(kFrame);
    EXPECT_FLOAT_EQ(cannon.getTargetAngle(), expected);
    run(cannon, 2);
    EXPECT_FLOAT_EQ(cannon.getAngle(), expected);
    run(cannon, 16);
    EXPECT_EQ(listener_.shots, 1);
    run(cannon, 2);
    ASSERT_EQ(listener_.shots, 2);
    EXPECT_NEAR(bullets()[1]->getAngle(), expected, 2.001f);
    // Turning the view off (a skill armed) drops the target and stops the fire.
    cannon.setViewActive(false);
    EXPECT_EQ(cannon.getTargetId(), -1);
    run(cannon, 60);
    EXPECT_EQ(listener_.shots, 2);
}

TEST_F(CannonModelTest, TheShotgunFansItsPelletsWithEveryOtherOneFaster) {
    CannonModel& cannon = cannonWith(12);
    ASSERT_EQ(static_cast<ShotgunModel&>(cannon).getPelletCount(), 5);
    cannon.setAngle(10);
    cannon.shoot();
    ASSERT_EQ(bullets().size(), 5u);
    const float fan[] = {5, 7, 9, 11, 13};
    for (std::size_t i = 0; i < 5; ++i) {
        const auto& pellet = static_cast<const ShotgunBulletModel&>(*bullets()[i]);
        EXPECT_NEAR(pellet.getAngle(), fan[i], 1.001f) << i;
        const float extra = i % 2 == 1 ? 1200.0f : 0.0f;
        EXPECT_GE(pellet.getSpeed(), 101 + extra) << i;
        EXPECT_LE(pellet.getSpeed(), 900 + extra) << i;
    }
    EXPECT_EQ(listener_.shots, 1);
}

TEST_F(CannonModelTest, TheLaserLocksOnTheNearestMonsterOnItsLine) {
    CannonModel& cannon = cannonWith(14);
    auto& laser = static_cast<LaserCannonModel&>(cannon);
    laser.updateLaser(kFrame);
    EXPECT_FLOAT_EQ(laser.getLaserLength(), 1280);
    EXPECT_EQ(laser.getLaserTargetId(), -1);
    RecordingMonsterListener farHits, nearHits, offHits;
    spawn(TANK, 900, 400).setListener(&farHits);
    MonsterModel& near = spawn(TANK, 600, 400);
    near.setListener(&nearHits);
    spawn(TANK, 400, 250).setListener(&offHits);  // below the line
    laser.updateLaser(kFrame);
    EXPECT_EQ(laser.getLaserTargetId(), near.getSeqId());
    EXPECT_FLOAT_EQ(laser.getLaserLength(), 600 - 85 - static_cast<float>(cannon.getBarrelLength()));
    laser.shoot();
    battle_->getBulletModelMgr()->update(kFrame);
    EXPECT_EQ(nearHits.hits.size(), 1u);
    EXPECT_TRUE(farHits.hits.empty());
    EXPECT_TRUE(offHits.hits.empty());
}

}  // namespace
}  // namespace battle_test
