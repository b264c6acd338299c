// The mines: output, job phases on the device clock, speed-ups, claims, starts and upgrades.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "base/util/EventDef.h"
#include "config/MineInfoConfig.h"
#include "config/MineLevelConfig.h"
#include "config/VipRankConfig.h"
#include "document/MineItemSaver.h"
#include "document/MineSaver.h"
#include "document/MissionStageSaver.h"
#include "document/PlayerSaver.h"
#include "managers/ManagerDocs.h"
#include "managers/MineMgr.h"
#include "managers/ResultCode.h"
#include "tests/support/ManagerTestKit.h"
#include "tests/support/TestClocks.h"

namespace {

using test_support::ConfigFixture;
using test_support::DocumentFixture;
using test_support::RecordingHooks;

// Runs MineMgr on a device clock set by hand, following a job from start through speed-up to
// claim. SetUp loads mine, level and VIP rows, sets the stage and calls init, which opens the
// mines that stage reaches. start takes workers and cost from the document and stores the job in
// its MineItemSaver; time left, percent and output so far are worked out from the stored start,
// length and workers, and claim pays and frees the mine. Some tests write those stored fields
// directly to reach values that normal play would not.
constexpr int T0 = 1800000000;
constexpr int WORKER = 102;
constexpr int COIN = 101;
constexpr int ORE = 1120;

// Members are constructed in the order listed, so tables and document are in place before the
// clock is set to T0. The manager is a shared instance, which is why SetUp calls init again for
// each test's new document.
class MineTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Costs grow with workers and units: mine 1 takes 5 of item 101 per worker and unit. The
        // mines pay with different items, so a start that cannot be paid gives a different code
        // for each.
        config_.load<MineInfoConfig>(R"([
          {"mine_id":1,"open_stage":8,"item":1120,"rate_1worker_30min":10,"cost_item":101,
           "cost_1worker_30min":5,"coin_base":100},
          {"mine_id":2,"open_stage":20,"item":1020,"rate_1worker_30min":3,"cost_item":100,
           "cost_1worker_30min":1,"coin_base":50},
          {"mine_id":3,"open_stage":1,"item":1021,"rate_1worker_30min":1,"cost_item":1301,
           "cost_1worker_30min":1,"coin_base":1}])");
        // "worker" and "time" cap what start accepts, the time in units of 1800 seconds. Level 4
        // has no row, so the top level is 3 and the row of level 5 stays out of reach.
        config_.load<MineLevelConfig>(R"([
          {"level":1,"worker":5,"time":8,"efficiency":50,"coin_rate":2},
          {"level":2,"worker":10,"time":16,"efficiency":80,"coin_rate":3},
          {"level":3,"worker":20,"time":24,"efficiency":100,"coin_rate":4},
          {"level":5,"worker":40,"time":48,"efficiency":200,"coin_rate":9}])");
        config_.load<VipRankConfig>(R"([{"level":0,"ore_rate":100},{"level":1,"ore_rate":200}])");
        // Must come before init. Stage 8 equals the open_stage of mine 1, which is enough to open
        // it, while mine 2 waits for stage 20.
        doc_.data()->getMissionSaver()->setDifficultStageId(0, 8);
        mgr_->init();
        doc_.setMaterial(WORKER, 10);
        doc_.setMaterial(COIN, 1000);
    }
    // Also works for a locked mine, whose level reads 0.
    MineItemSaver* mine(int id) { return saverOf<MineSaver>()->createItem(id); }

    ConfigFixture config_;
    DocumentFixture doc_;
    RecordingHooks hooks_;
    test_support::DeviceClock clock_{T0};
    MineMgr* mgr_ = MineMgr::getInst();
};

TEST_F(MineTest, OpensByStageAndCountsLevelsUntilAGap) {
    EXPECT_EQ(mgr_->getMaxLevel(), 3);
    EXPECT_EQ(mine(1)->getLevel(), 1);
    EXPECT_EQ(mine(2)->getLevel(), 0);
    // Locked mines are listed too: mine 2 is among the items while isUnlock says no.
    EXPECT_EQ(mgr_->getItems(), (std::vector<int>{1, 2, 3}));
    EXPECT_FALSE(mgr_->isUnlock(2));
    EXPECT_EQ(mgr_->getUnlockStageId(9), -1);
    doc_.data()->getMissionSaver()->setDifficultStageId(0, 20);
    mgr_->checkUnlock();
    EXPECT_EQ(mine(2)->getLevel(), 1);
}

TEST_F(MineTest, OutputScalesWithWorkersUnitsLevelAndVip) {
    // 4 units x 10 x 3 workers x (100 + 10 x 50) / 1000.
    EXPECT_EQ(mgr_->getReward(1, 3, 4), (ItemAmount{ORE, 72}));
    // VIP 1 raises the rate from 100 to 200, which is added to the level's part: 120 x (200 + 500)
    // / 1000 = 84.
    saverOf<PlayerSaver>()->setVipLevel(1);
    EXPECT_EQ(mgr_->getReward(1, 3, 4), (ItemAmount{ORE, 84}));
    EXPECT_EQ(mgr_->getReward(7, 3, 4), (ItemAmount{0, 0}));
    // Large values are computed in 64 bits.
    config_.load<MineInfoConfig>(R"([{"mine_id":1,"item":1120,"rate_1worker_30min":1000000}])");
    EXPECT_EQ(mgr_->getReward(1, 2, 3).second, 4200000);  // 4.2e9 before the division
    // VIP 1 still applies: 1000000 x 400 x 48 x 700 / 1000 is about 1.3e10, so the amount is held
    // at the int maximum.
    EXPECT_EQ(mgr_->getReward(1, 400, 48).second, 2147483647);
}

TEST_F(MineTest, JobRunsSpeedsUpAndClaimsDoubledOnce) {
    // Cost is 5 coins x 3 workers x 2 units = 30, and the three workers leave the free stock until
    // the claim.
    ASSERT_EQ(mgr_->start(1, 3, 2), ResultCode::OK);
    EXPECT_EQ(doc_.data()->getMaterial(WORKER), 7);
    EXPECT_EQ(doc_.data()->getMaterial(COIN), 1000 - 30);
    EXPECT_EQ(hooks_.callsStartingWith("reddot mine").size(), 1u);

    clock_.setSeconds(T0 + 900);
    EXPECT_EQ(mgr_->getWorkingLeftTime(1), 2700);
    EXPECT_EQ(mgr_->getPercent(1), 25);
    EXPECT_EQ(mgr_->getWorkingReward(1), (ItemAmount{ORE, 9}));  // a quarter of 36
    // An unfinished job yields an empty pair and stays as it is; the second argument multiplies
    // the payout.
    EXPECT_EQ(mgr_->claim(1, 2), (ItemAmount{0, 0}));

    // A speed-up halves the time left by moving the start back and leaves the length alone: 1350
    // of the 2700 seconds are skipped, so the start becomes T0 - 1350 and the job ends at T0 +
    // 2250.
    EXPECT_TRUE(mgr_->speedup(1));
    EXPECT_EQ(mine(1)->getStartTime(), T0 - 1350);
    EXPECT_EQ(mgr_->getWorkingLeftTime(1), 1350);
    // One speed-up per job: a second one changes nothing and saves nothing.
    const std::string saved = doc_.savedText();
    EXPECT_FALSE(mgr_->speedup(1));
    EXPECT_EQ(mgr_->getWorkingLeftTime(1), 1350);
    EXPECT_EQ(doc_.savedText(), saved);
    clock_.setSeconds(T0 + 2250);
    EXPECT_EQ(mgr_->getWorkingLeftTime(1), 0);
    EXPECT_EQ(mgr_->getPercent(1), 100);

    const int total = saverOf<MineSaver>()->getWorkerTotal();
    // Full output is 2 units x 10 x 3 workers x 600 / 1000 = 36, doubled to 72. The claim also
    // clears workers and the speed-up mark, so the next job can be sped up again.
    EXPECT_EQ(mgr_->claim(1, 2), (ItemAmount{ORE, 72}));
    // The workers come home; none was hired.
    EXPECT_EQ(saverOf<MineSaver>()->getWorkerTotal(), total);
    EXPECT_EQ(doc_.data()->getMaterial(ORE), 72);
    EXPECT_EQ(doc_.data()->getMaterial(WORKER), 10);
    EXPECT_EQ(mine(1)->getWorkerNum(), 0);
    EXPECT_EQ(mine(1)->getSpeeduped(), 0);
    EXPECT_FALSE(mgr_->speedup(1));
    // The idle mine gives nothing more, and the workers come back only once.
    EXPECT_EQ(mgr_->claim(1, 2), (ItemAmount{ORE, 0}));
    EXPECT_EQ(doc_.data()->getMaterial(WORKER), 10);
    EXPECT_EQ(doc_.data()->getMaterial(ORE), 72);
}

// Output for factors of any value: the product is bounded, so it saturates at the int range with
// its sign instead of wrapping.
TEST_F(MineTest, OutputOfAnyFactorsSaturates) {
    constexpr int MAX = std::numeric_limits<int>::max();
    constexpr int MIN = std::numeric_limits<int>::min();
    // The sign follows the number of negative factors, counting 100 + 10 x efficiency as one of
    // them. Even one worker and one unit at the largest rate and efficiency give about 4.6e19
    // before the division, more than 64 signed bits hold.
    const struct {
        int rate;
        int efficiency;
        int workers;
        int units;
        int amount;
    } cases[] = {
        {10, 50, 3, 4, 72},         //
        {MAX, MAX, MAX, MAX, MAX},  //
        {MAX, MAX, MIN, MAX, MIN},  //
        {MAX, MIN, MIN, MIN, MIN},  //
        {MIN, MAX, MAX, MIN, MAX},  //
        {MAX, MAX, 1, 1, MAX},      //
        {MAX, -10, MAX, MAX, 0},    // VIP 100 + 10 x -10
        {MIN, MAX, MAX, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.rate << " " << c.efficiency << " " << c.workers << " " << c.units);
        // Loading replaces the whole table, so the row carries just the fields the output needs.
        // The mine keeps level 1 in the document, which is the level row reloaded next.
        config_.load<MineInfoConfig>(R"([{"mine_id":1,"item":1120,"rate_1worker_30min":)" + std::to_string(c.rate) +
                                     "}]");
        config_.load<MineLevelConfig>(R"([{"level":1,"efficiency":)" + std::to_string(c.efficiency) + "}]");
        EXPECT_EQ(mgr_->getReward(1, c.workers, c.units), (ItemAmount{ORE, c.amount}));
    }
}

// A job stored with any start, workers and length: the time left stays within the job's length,
// the output so far between 0 and the job's full output, without overflow. A start ahead of the
// clock (the clock was put back) counts as started now.
TEST_F(MineTest, JobOfAnyStoredValues) {
    constexpr int MAX = std::numeric_limits<int>::max();
    constexpr int MIN = std::numeric_limits<int>::min();
    constexpr int64_t FIRST = std::numeric_limits<int64_t>::min();
    constexpr int64_t LAST = std::numeric_limits<int64_t>::max();
    // Level 1: 6 ore a worker and unit.
    const struct {
        int64_t start;
        int workers;
        int total;
        int left;
        int percent;
        int amount;
    } cases[] = {
        {T0 - 900, 3, 3600, 2700, 25, 9},
        {T0 + 3600, 3, 3600, 3600, 0, 0},
        {LAST, 3, 3600, 3600, 0, 0},
        {FIRST, 3, 3600, 0, 100, 36},
        {T0, 3, 0, 0, 0, 0},
        {T0, 3, -3600, 0, 0, -36},  // the full output of a negative length
        {T0 + 3600, 0, 3600, 3600, 0, 0},
        {T0 - 900, MAX, MAX, MAX - 900, 0, 900},
        {T0 - (MAX - 1), MAX, MAX, 1, 99, MAX},                 // the share rounds to 1
        {T0 - (16921800 - 1), 601, 16921800, 1, 99, 33900006},  // the float product rounds up
        {T0 - 900, MIN, 3600, 2700, 25, MIN / 4},
        {LAST, MAX, MAX, MAX, 0, 0},
        {FIRST, MAX, MAX, 0, 100, MAX},
        {LAST, MAX, MIN, 0, 0, MIN},
        {FIRST, MIN, MIN, 0, 0, MAX},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.start << " " << c.workers << " " << c.total);
        MineItemSaver* job = mine(1);
        job->setStartTime(c.start);
        job->setWorkerNum(c.workers);
        job->setTotalTime(c.total);
        // The full output can be negative, so the bounds below are taken between it and 0 in
        // either order. The division truncates: a length of MAX seconds counts as 1193046 whole
        // units.
        const int full = mgr_->getReward(1, c.workers, c.total / MineMgr::UNIT_TIME).second;
        const ItemAmount reward = mgr_->getWorkingReward(1);
        EXPECT_EQ(mgr_->getWorkingLeftTime(1), c.left);
        EXPECT_EQ(mgr_->getPercent(1), c.percent);
        EXPECT_EQ(reward, (ItemAmount{ORE, c.amount}));
        EXPECT_GE(reward.second, std::min(full, 0));
        EXPECT_LE(reward.second, std::max(full, 0));
    }
}

// A job started with the clock ahead, the clock then put back: it runs its whole length from now,
// and a speed-up halves that.
TEST_F(MineTest, JobStartedAheadOfTheClockRunsFromNow) {
    // The mine is idle, so a start time ahead of the clock does not block the new job. Read
    // plainly it would leave 7200 seconds; the job shows its own 3600.
    mine(1)->setStartTime(T0 + 3600);
    ASSERT_EQ(mgr_->start(1, 3, 2), ResultCode::OK);
    EXPECT_EQ(mgr_->getWorkingLeftTime(1), 3600);
    EXPECT_EQ(mgr_->claim(1, 1), (ItemAmount{0, 0}));
    EXPECT_TRUE(mgr_->speedup(1));
    EXPECT_EQ(mgr_->getWorkingLeftTime(1), 1800);
    clock_.setSeconds(T0 + 900);
    // The speed-up skipped 1800 seconds and 900 more have passed: 2700 of 3600 is 75 percent, and
    // 75 percent of 36 ore is 27.
    EXPECT_EQ(mgr_->getPercent(1), 75);
    EXPECT_EQ(mgr_->getWorkingReward(1), (ItemAmount{ORE, 27}));
}

TEST_F(MineTest, StartRefusalsChangeNothing) {
    doc_.data()->getMissionSaver()->setDifficultStageId(0, 20);
    // Opens mine 2, so that its refusal below comes from the price, 5 workers x 2 units = 10
    // crystals against 5 held, and not from the lock.
    mgr_->checkUnlock();
    doc_.setMaterial(100, 5);
    const struct {
        int mine;
        int workers;
        int units;
        int code;
    } cases[] = {
        {1, 10, 8, ResultCode::AT_MAXIMUM},          // beyond the level's workers
        {1, 5, 9, ResultCode::AT_MAXIMUM},           // beyond the level's units
        {1, 0, 2, ResultCode::AT_MAXIMUM},           // no worker
        {2, 5, 2, ResultCode::NOT_ENOUGH_CRYSTAL},   // 10 crystals
        {3, 2, 2, ResultCode::NOT_ENOUGH_MATERIAL},  // 4 batteries
        {9, 1, 1, ResultCode::AT_MAXIMUM},           // no row, level 0
    };
    for (const auto& c : cases) {
        const std::string before = doc_.text();
        EXPECT_EQ(mgr_->start(c.mine, c.workers, c.units), c.code) << c.mine << " " << c.workers << " " << c.units;
        EXPECT_EQ(doc_.text(), before);
    }
    // The job costs 5 x 2 x 2 = 20 coins, so 10 are too few. Coins are then refilled so that the
    // next refusal can come only from the workers, four free where five are asked.
    doc_.setMaterial(COIN, 10);
    EXPECT_EQ(mgr_->start(1, 2, 2), ResultCode::NOT_ENOUGH_COIN);
    doc_.setMaterial(COIN, 1000);
    doc_.setMaterial(WORKER, 4);
    EXPECT_EQ(mgr_->start(1, 5, 1), ResultCode::AT_MAXIMUM);
    doc_.setMaterial(WORKER, 5);
    EXPECT_EQ(mgr_->start(1, 5, 1), ResultCode::OK);
    EXPECT_EQ(doc_.data()->getMaterial(WORKER), 0);
}

TEST_F(MineTest, WorkingOrUnclaimedMineKeepsItsJob) {
    // With 20 workers, 17 stay free after the first start, so the refusals below are due to the
    // job in the mine and not to a lack of workers.
    doc_.setMaterial(WORKER, 20);
    ASSERT_EQ(mgr_->start(1, 3, 1), ResultCode::OK);
    const std::string before = doc_.text();
    EXPECT_EQ(mgr_->start(1, 5, 2), ResultCode::AT_MAXIMUM);
    clock_.setSeconds(T0 + 1800);
    EXPECT_EQ(mgr_->start(1, 5, 2), ResultCode::AT_MAXIMUM);  // finished, not claimed
    EXPECT_EQ(doc_.text(), before);
    // One unit of 1800 seconds gives 10 x 3 x 600 / 1000 = 18 ore. The claim is what frees the
    // mine: the same start that was refused twice is accepted afterwards.
    EXPECT_EQ(mgr_->claim(1, 1), (ItemAmount{ORE, 18}));
    EXPECT_EQ(doc_.data()->getMaterial(WORKER), 20);
    EXPECT_EQ(mgr_->start(1, 5, 2), ResultCode::OK);
}

TEST_F(MineTest, UpgradeUntilTheTopLevel) {
    // The cost is the mine's coin_base times the coin_rate of its present level: 100 x 2 at level
    // 1, then 100 x 3 at level 2.
    EXPECT_EQ(mgr_->getUpgradeCost(1), 200);
    // The recorder has to exist before the upgrade, since it can count only what is sent while it
    // listens.
    test_support::EventRecorder events({EventDef::UI_MineUpdate});
    ASSERT_EQ(mgr_->upgrade(1), ResultCode::OK);
    EXPECT_EQ(doc_.data()->getMaterial(COIN), 800);
    EXPECT_EQ(events.events.size(), 1u);
    EXPECT_EQ(mgr_->getUpgradeCost(1), 300);
    doc_.setMaterial(COIN, 299);
    EXPECT_EQ(mgr_->upgrade(1), ResultCode::NOT_ENOUGH_COIN);
    doc_.setMaterial(COIN, 300);
    ASSERT_EQ(mgr_->upgrade(1), ResultCode::OK);
    EXPECT_EQ(mine(1)->getLevel(), 3);
    // Plenty of coins, so the refusals that follow come from the level or the missing row and not
    // from the price.
    doc_.setMaterial(COIN, 100000);
    const std::string before = doc_.text();
    EXPECT_EQ(mgr_->upgrade(1), ResultCode::AT_MAXIMUM);  // level 3 is the top
    EXPECT_EQ(mgr_->upgrade(2), ResultCode::AT_MAXIMUM);  // locked: no level-0 row
    EXPECT_EQ(mgr_->upgrade(8), ResultCode::AT_MAXIMUM);
    EXPECT_EQ(doc_.text(), before);
}

TEST_F(MineTest, UnlockRewardIsGivenAsListed) {
    const ItemAmounts reward = mgr_->claimUnlockReward();
    // The list is added on top of what the player holds, 1000 + 1000 coins and 10 + 20 workers. It
    // includes item 1020, the output of mine 2, although that mine is still locked at stage 8.
    EXPECT_EQ(reward, (ItemAmounts{{101, 1000}, {102, 20}, {1120, 20}, {1020, 50}}));
    EXPECT_EQ(doc_.data()->getMaterial(COIN), 2000);
    EXPECT_EQ(doc_.data()->getMaterial(WORKER), 30);
}

}  // namespace
