#include "app/BattleController.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "app/BattleControllerEffects.h"
#include "app/BattleShakeHook.h"
#include "base/util/GameClock.h"
#include "battle/model/BattleEffects.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/core/Director.h"
#include "engine/core/Scheduler.h"

namespace {

class BattleControllerTest : public ::testing::Test {
protected:
    void SetUp() override { battle->start(); }
    void TearDown() override {
        battle->end();
        BattleShakeHook::install(nullptr);
        engine::Director::destroyInstance();
        engine::AutoreleasePool::instance().drain();
    }
    static float timeScale() { return engine::Director::getInstance()->getScheduler()->getTimeScale(); }
    // Moves the monotonic clock to `ms` and steps one frame.
    void frameAt(uint64_t ms) {
        clock.advance(ms - GetMonotonicTime());
        engine::Director::getInstance()->mainLoop(1.0f / 60.0f);
    }
    ScopedManualClock clock{1'700'000'000'000, 1000};
    BattleController* battle = BattleController::getInstance(0);
};

TEST_F(BattleControllerTest, InstancesPerBattleIndex) {
    EXPECT_EQ(BattleController::getInstance(0)->getBattleIndex(), 0);
    EXPECT_EQ(BattleController::getInstance(1)->getBattleIndex(), 1);
    EXPECT_EQ(BattleController::getInstance(0), BattleController::getInstance(0));
    EXPECT_EQ(BattleController::getInstance(2), nullptr);
    EXPECT_EQ(BattleController::getInstance(-1), nullptr);
}

TEST_F(BattleControllerTest, SlowMotionEndsAtTheFirstUpdateAfterItsLength) {
    battle->freeze(150);
    EXPECT_FLOAT_EQ(timeScale(), 0.1f);
    frameAt(1100);
    frameAt(1150);  // not yet past the end
    EXPECT_FLOAT_EQ(timeScale(), 0.1f);
    EXPECT_TRUE(battle->isFrozen());
    frameAt(1151);
    EXPECT_FLOAT_EQ(timeScale(), 1.0f);
    EXPECT_FALSE(battle->isFrozen());
}

TEST_F(BattleControllerTest, OverlappingFreezeIsIgnored) {
    struct Case {
        uint64_t secondAt;
        unsigned long secondLength;
        uint64_t lastSlowFrame;  // the slow motion is over at the frame after this
    };
    const std::vector<Case> cases = {
        {1100, 1000, 1150},  // inside the first: neither extended nor restarted
        {1150, 1000, 1150},  // exactly at the end time: still ignored
        {1151, 300, 1451},   // 1 ms later: a new slow motion, without any update in between
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("second freeze at " + std::to_string(c.secondAt));
        battle->start();
        clock.advance(10'000);  // each case on a fresh stretch of time
        const uint64_t base = GetMonotonicTime() - 1000;
        battle->freeze(150);
        clock.advance(base + c.secondAt - GetMonotonicTime());
        battle->freeze(c.secondLength);
        EXPECT_FLOAT_EQ(timeScale(), 0.1f);
        frameAt(base + c.lastSlowFrame);
        EXPECT_FLOAT_EQ(timeScale(), 0.1f);
        frameAt(base + c.lastSlowFrame + 1);
        EXPECT_FLOAT_EQ(timeScale(), 1.0f);
        battle->end();
    }
}

TEST_F(BattleControllerTest, SlowedGameAdvancesATenth) {
    std::vector<float> seen;
    engine::Director::getInstance()->getScheduler()->scheduleUpdate(
        &seen, [&seen](float dt) { seen.push_back(dt); }, 10, false);
    battle->freeze(150);
    frameAt(1100);
    frameAt(1200);  // the controller runs first and ends the slow motion in this frame
    engine::Director::getInstance()->getScheduler()->unscheduleUpdate(&seen);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_NEAR(seen[0], 0.1f / 60.0f, 1e-6f);
    EXPECT_NEAR(seen[1], 0.1f / 60.0f, 1e-6f);  // the frame's time was scaled before the updates
    EXPECT_FLOAT_EQ(timeScale(), 1.0f);
}

TEST_F(BattleControllerTest, DeviceClockSetBackDoesNotProlongSlowMotion) {
    battle->freeze(150);
    clock.setDeviceTime(1'600'000'000'000);
    frameAt(1151);
    EXPECT_FLOAT_EQ(timeScale(), 1.0f);
}

TEST_F(BattleControllerTest, EndRestoresAtOnceAndTheNextBattleMayFreeze) {
    battle->freeze(1000);
    frameAt(1100);
    battle->end();
    EXPECT_FLOAT_EQ(timeScale(), 1.0f);
    EXPECT_FALSE(engine::Director::getInstance()->getScheduler()->isUpdateScheduled(battle));
    battle->start();
    battle->freeze(150);  // accepted although the earlier one would still run
    EXPECT_FLOAT_EQ(timeScale(), 0.1f);
}

TEST_F(BattleControllerTest, ShakeGoesToTheRegisteredLayerOfItsBattle) {
    battle->shake(2);  // no handler yet: nothing happens
    std::vector<std::pair<int, int>> shakes;
    BattleShakeHook::install([&shakes](int index, int strength) { shakes.emplace_back(index, strength); });
    BattleController::getInstance(0)->shake(5);
    BattleController::getInstance(1)->shake(7);
    EXPECT_EQ(shakes, (std::vector<std::pair<int, int>>{{0, 5}, {1, 7}}));
}

TEST_F(BattleControllerTest, TheBattleModelsEffectsReachTheControllerOfTheirBattle) {
    std::vector<std::pair<int, int>> shakes;
    BattleShakeHook::install([&shakes](int index, int strength) { shakes.emplace_back(index, strength); });
    BattleEffects::shake(0, 2);  // not installed yet: nothing
    BattleControllerEffects::install();
    BattleEffects::shake(1, 5);
    BattleEffects::shake(3, 5);  // no such battle
    BattleEffects::freeze(0, 150);
    EXPECT_EQ(shakes, (std::vector<std::pair<int, int>>{{1, 5}}));
    EXPECT_TRUE(battle->isFrozen());
    EXPECT_FLOAT_EQ(timeScale(), BattleController::SLOW_TIME_SCALE);
    BattleControllerEffects::uninstall();
    EXPECT_EQ(BattleEffects::getHandler(), nullptr);
}

}  // namespace
