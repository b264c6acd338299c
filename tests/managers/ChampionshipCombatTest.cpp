// Championship energy, cups and season tiers; the combat modes' daily refill and extra attempts.

#include <gtest/gtest.h>

#include <limits>

#include "base/util/EventDef.h"
#include "config/BattleInfoConfig.h"
#include "config/BattleSeasonRewardConfig.h"
#include "config/CombatBossrushConfig.h"
#include "config/CombatInfoConfig.h"
#include "config/CombatSurviveConfig.h"
#include "config/MissionInfoConfig.h"
#include "document/ChampionshipSaver.h"
#include "document/CombatItemSaver.h"
#include "document/MissionStageSaver.h"
#include "managers/ChampionshipMgr.h"
#include "managers/CombatMgr.h"
#include "managers/ManagerDocs.h"
#include "managers/ResultCode.h"
#include "tests/managers/ClockZones.h"
#include "tests/support/ManagerTestKit.h"

namespace {

using clock_zones::local;
using test_support::ConfigFixture;
using test_support::DocumentFixture;
using test_support::RecordingHooks;
using test_support::TestServerClock;

// Drives the championship and combat managers through document values and a settable server clock,
// then reads the results back from the savers. Energy and combat attempts depend on elapsed time
// or the local date, so those suites run once per time zone, with the clock set before a call that
// depends on time. The cup, stage and season suite depends on small config tables alone and runs
// once. Refusals are checked by comparing the whole document text before and after, which also
// catches changes to fields that no assertion names.
constexpr int CRYSTAL = 100;
constexpr int BATTERY = 1301;

class ChampionshipTest : public clock_zones::ZonedTest {
protected:
    // The base class has already put the zone in force, so this is noon of that date in the zone
    // under test, twelve hours before the local midnight used by the purchase test.
    void SetUp() override { now_ = local(2027, 10, 30, 12); }
    ChampionshipSaver* cs() { return saverOf<ChampionshipSaver>(); }
    // The stored time is counted back from now_, not from clock_. A test that moves the clock on
    // and then calls this with 0 leaves the energy time at the old noon.
    void setEnergy(int count, int64_t ago) {
        cs()->setEnergyNum(count);
        cs()->setEnergyTime(now_ - ago);
    }

    ConfigFixture config_;
    DocumentFixture doc_;
    RecordingHooks hooks_;
    TestServerClock clock_{0};
    ChampionshipMgr* mgr_ = ChampionshipMgr::getInst();
    int64_t now_ = 0;
};

TEST_P(ChampionshipTest, EnergyAdvancesByWholePeriodsAlsoAtTheCap) {
    clock_.set(now_);
    // One energy comes back per 360 seconds, up to 30. From 28, 725 seconds hold two whole
    // periods: energy 30, time moved by 720, and the 5 seconds left over keep counting. From 29,
    // 1100 seconds hold three periods, and the time moves by all 1080 although one energy fits.
    // Energy that is already full leaves its time alone, as the 5000 case shows.
    const struct {
        int energy;
        int64_t ago;
        int after;
        int64_t advanced;
    } cases[] = {{28, 725, 30, 720}, {29, 1100, 30, 1080}, {10, 359, 10, 0}, {10, 1000, 12, 720}, {30, 5000, 30, 0}};
    for (const auto& c : cases) {
        setEnergy(c.energy, c.ago);
        mgr_->updateEnergy();
        EXPECT_EQ(cs()->getEnergyNum(), c.after) << c.energy << " " << c.ago;
        EXPECT_EQ(cs()->getEnergyTime(), now_ - c.ago + c.advanced) << c.energy << " " << c.ago;
    }
    // A new document's -1 reads as full at the first look.
    cs()->setEnergyNum(-1);
    cs()->setEnergyTime(0);
    EXPECT_EQ(mgr_->getNextEnergyLeftTime(), 0);
    EXPECT_EQ(cs()->getEnergyNum(), 30);
    EXPECT_EQ(cs()->getEnergyTime() % 360, 0);
}

// Energy times from a save of any value, without overflow: a time before every clock is long
// past, one after it still to come.
TEST_P(ChampionshipTest, StoredEnergyTimesOfAnyValue) {
    clock_.set(now_);
    constexpr int64_t kMin = std::numeric_limits<int64_t>::min();
    constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
    // With kMin and kMin + 1, now_ minus the stored time does not fit in int64_t; they must count
    // as long past and fill the energy. With kMax and kMax - 300, adding one period of 360 does
    // not fit either; energy stays at 10 and the wait is capped at the largest int.
    const struct {
        int64_t stored;
        int energy;
        int left;
    } cases[] = {{kMin, 30, 0},
                 {kMin + 1, 30, 0},
                 {kMax, 10, std::numeric_limits<int>::max()},
                 {kMax - 300, 10, std::numeric_limits<int>::max()}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        cs()->setEnergyNum(10);
        cs()->setEnergyTime(c.stored);
        EXPECT_EQ(mgr_->getNextEnergyLeftTime(), c.left);
        EXPECT_EQ(cs()->getEnergyNum(), c.energy);
    }
}

TEST_P(ChampionshipTest, SpendingAndBuying) {
    clock_.set(now_);
    // A full day passed while the energy was full. Spending 5 must start the wait at the present
    // moment: with the old time kept, the next look would hand the 5 straight back.
    setEnergy(30, 86400);
    EXPECT_EQ(mgr_->costEnergy(false), 1);
    EXPECT_EQ(cs()->getEnergyNum(), 25);
    EXPECT_EQ(cs()->getEnergyTime(), now_);
    EXPECT_EQ(mgr_->getNextEnergyLeftTime(), 360);
    // A game costs 5, so 4 is refused and 5 is just enough. Passing true only asks: the energy is
    // still 5 afterwards.
    setEnergy(4, 0);
    EXPECT_EQ(mgr_->costEnergy(true), 0);
    setEnergy(5, 0);
    EXPECT_EQ(mgr_->costEnergy(true), 1);
    EXPECT_EQ(cs()->getEnergyNum(), 5);

    doc_.setMaterial(CRYSTAL, 300);
    doc_.setMaterial(BATTERY, 1);
    for (int i = 0; i < 3; ++i) ASSERT_EQ(mgr_->buyEnergy(false), ResultCode::OK);
    const std::string before = doc_.text();
    // The crystals are used up as well by now, yet the answer is AT_MAXIMUM, so the daily limit is
    // judged before the price.
    EXPECT_EQ(mgr_->buyEnergy(false), ResultCode::AT_MAXIMUM);
    EXPECT_EQ(doc_.text(), before);
    // Paying with a battery works with no crystal purchases left, so it does not count against the
    // daily three.
    EXPECT_EQ(mgr_->buyEnergy(true), ResultCode::OK);
    EXPECT_EQ(mgr_->getEnergyBuyTimesLeft(), 0);
    // Four purchases of 25 on top of 5 give 105: bought energy may go past the cap of 30 that
    // holds for energy gained by waiting.
    EXPECT_EQ(cs()->getEnergyNum(), 105);
    EXPECT_EQ(mgr_->buyEnergy(true), ResultCode::NOT_ENOUGH_MATERIAL);
    // Local midnight of the server clock (in central Europe the night of the autumn change).
    clock_.set(local(2027, 10, 31, 0, 0, 1));
    EXPECT_EQ(mgr_->getEnergyBuyTimesLeft(), 3);
    EXPECT_EQ(mgr_->buyEnergy(false), ResultCode::NOT_ENOUGH_CRYSTAL);
    // The stored time is now twelve hours behind the clock, but full energy gains nothing from it,
    // so one purchase gives exactly 30 + 25 = 55.
    setEnergy(30, 0);
    doc_.setMaterial(CRYSTAL, 100);
    ASSERT_EQ(mgr_->buyEnergy(false), ResultCode::OK);
    EXPECT_EQ(cs()->getEnergyNum(), 55);
}

// The TEST_P bodies run only through this instantiation, once for each of the two zones.
QV_ZONED_SUITE(ChampionshipTest);

class ChampionshipTableTest : public ::testing::Test {
protected:
    void SetUp() override {
        config_.load<BattleInfoConfig>(R"([
          {"battle_lv":1,"start_cup":0,"base_time":30,"fix_param":3,"min_cup":1,"max_cup":10},
          {"battle_lv":2,"start_cup":100,"base_time":60,"fix_param":2,"min_cup":5,"max_cup":30},
          {"battle_lv":3,"start_cup":100,"base_time":60,"fix_param":0,"min_cup":5,"max_cup":30},
          {"battle_lv":4,"start_cup":300,"base_time":90,"fix_param":2,"min_cup":5,"max_cup":30}])");
    }
    ChampionshipSaver* cs() { return saverOf<ChampionshipSaver>(); }

    ConfigFixture config_;
    DocumentFixture doc_;
    ChampionshipMgr* mgr_ = ChampionshipMgr::getInst();
};

TEST_F(ChampionshipTableTest, CupChangeOfADuel) {
    // At stage 2 a win is held between min_cup 5 and max_cup 30, as the 150 and 400 second rows
    // show. A loss stops at the stage's start: 102 cups lose 2, down to 100. Stage 3 has fix_param
    // 0 and comes out at min_cup both ways. Stage 9 has no row and changes nothing.
    const struct {
        int stage;
        int cups;
        int seconds;
        bool won;
        int change;
    } cases[] = {
        {2, 150, 260, true, 25},  {2, 150, 400, true, 30}, {2, 150, 150, true, 5},   {2, 150, 150, false, -30},
        {2, 102, 150, false, -2}, {3, 150, 999, true, 5},  {3, 150, 999, false, -5}, {9, 150, 260, true, 0},
    };
    for (const auto& c : cases) {
        cs()->setCup(c.cups);
        EXPECT_EQ(mgr_->processResult(c.stage, c.seconds, c.won), c.change)
            << c.stage << " " << c.cups << " " << c.seconds << " " << c.won;
    }
    EXPECT_EQ(cs()->getCup(), 150);
}

TEST_F(ChampionshipTableTest, StagePlacementAndRecordings) {
    // Stages 2 and 3 both start at 100 cups, and 150 cups must land on stage 2. A start is
    // inclusive: 300 is already stage 4, while 99 is still stage 1.
    const struct {
        int cups;
        int stage;
    } cases[] = {{150, 2}, {99, 1}, {300, 4}, {0, 1}};
    for (const auto& c : cases) {
        cs()->setCup(c.cups);
        mgr_->reLocateBattleStage();
        EXPECT_EQ(cs()->getStageId(), c.stage) << c.cups;
    }
    config_.load<BattleInfoConfig>(R"([{"battle_lv":5,"start_cup":10}])");
    cs()->setCup(3);
    mgr_->reLocateBattleStage();
    EXPECT_EQ(cs()->getStageId(), 1);  // unchanged: no stage starts that low
    // The row leaves out base_time and fix_param, so seconds and cups match one to one above the
    // start of 10: 100 seconds stand for 110 cups, and 40 cups for 30 seconds. An unknown stage
    // answers 0.
    EXPECT_EQ(mgr_->getCup(5, 100), 10 + 100);
    EXPECT_EQ(mgr_->getBattleTime(5, 40), 30);
    // This is the stage's start_cup, not the min_cup column.
    EXPECT_EQ(mgr_->getMinCup(5), 10);
    EXPECT_EQ(mgr_->getCup(6, 100), 0);
}

TEST_F(ChampionshipTableTest, SeasonTiersRepeatCyclically) {
    config_.load<BattleSeasonRewardConfig>(R"([
      {"season_id":1,"rank":10,"item1":100,"num1":50},
      {"season_id":1,"rank":1,"item1":100,"num1":500,"item2":101,"num2":0,"item3":102,"num3":5},
      {"season_id":1,"rank":3,"item1":100,"num1":200},
      {"season_id":2,"rank":1,"item1":101,"num1":1},{"season_id":3,"rank":1},{"season_id":4,"rank":1}])");
    // Seasons count from 0 and the table from 1, so with four configured seasons 5 gives 5 % 4 + 1
    // = 2 and 7 gives 4.
    const struct {
        int season;
        int config;
    } seasons[] = {{0, 1}, {4, 1}, {5, 2}, {7, 4}};
    for (const auto& s : seasons) EXPECT_EQ(mgr_->getConfigSeasonId(s.season), s.config) << s.season;
    const auto tiers = mgr_->getSeasonRewards(0);
    ASSERT_EQ(tiers.size(), 3u);
    // The rows stand in rank order 10, 1, 3, so the tiers must have been sorted. The item with
    // count 0 is left out of the first tier.
    EXPECT_EQ(tiers[0].rank, 1);
    EXPECT_EQ(tiers[0].items, (ItemAmounts{{100, 500}, {102, 5}}));
    // Season 4 wraps to configured season 1. Rank 2 has no row of its own and falls into the tier
    // that ends at rank 3; rank 11 is past the last tier and gets nothing.
    EXPECT_EQ(mgr_->getSeasonReward(4, 2), (ItemAmounts{{100, 200}}));
    EXPECT_TRUE(mgr_->getSeasonReward(4, 11).empty());
    config_.load<BattleSeasonRewardConfig>("[]");
    // An empty table has no season count to wrap by, so the answer falls back to 1.
    EXPECT_EQ(mgr_->getConfigSeasonId(9), 1);
}

class CombatTest : public clock_zones::ZonedTest {
protected:
    void SetUp() override {
        config_.load<CombatInfoConfig>(
            R"([{"id":1,"unlock_zone":15,"number":3},{"id":2,"unlock_zone":30,"number":2}])");
        // Battle 2 points to mission 899, which the mission table lacks, so the reward lookup can
        // fail at its second step as well as its first.
        config_.load<CombatSurviveConfig>(R"([{"battle_id":1,"mission":801},{"battle_id":2,"mission":899}])");
        config_.load<MissionInfoConfig>(R"([{"mission_id":801,"reward_id":4001}])");
        config_.load<CombatBossrushConfig>(R"([{"wave":1,"item_id":1302},{"wave":2,"item_id":1302},
                                               {"wave":3,"item_id":3001}])");
    }
    CombatItemSaver* combat(int mode) { return doc_.data()->getMissionSaver()->createCombatItem(mode); }

    ConfigFixture config_;
    DocumentFixture doc_;
    TestServerClock clock_{0, false};
    CombatMgr* mgr_ = CombatMgr::getInst();
};

TEST_P(CombatTest, RefillsOnceEachLocalDayAfterASync) {
    clock_.set(local(2027, 6, 10, 23, 0));
    mgr_->updateNum();
    EXPECT_EQ(combat(1)->getNum(), -1);  // no sync yet
    clock_.setCorrected(true);
    mgr_->updateNum();
    EXPECT_EQ(combat(1)->getNum(), 3);
    EXPECT_EQ(combat(2)->getNum(), 2);

    // One attempt left and the purchases used up: the later refill has to set 3, not add 3 to 1,
    // and has to give the purchases back too.
    combat(1)->setNum(1);
    combat(1)->setBuyNumTimes(3);
    clock_.set(local(2027, 6, 10, 23, 59, 59));
    mgr_->updateNum();
    EXPECT_EQ(combat(1)->getNum(), 1);
    EXPECT_EQ(mgr_->getBuyTimesLeft(1), 0);
    clock_.set(local(2027, 6, 11, 0, 0, 1));
    mgr_->updateNum();
    EXPECT_EQ(combat(1)->getNum(), 3);
    EXPECT_EQ(mgr_->getBuyTimesLeft(1), 3);
}

TEST_P(CombatTest, ExtraAttemptsForCrystals) {
    // At 100 a purchase, 250 crystals pay for two and leave 50. The third succeeds after the
    // top-up, which leaves 900, and the fourth meets the daily limit.
    doc_.setMaterial(CRYSTAL, 250);
    test_support::EventRecorder events({EventDef::UI_updateCombat, EventDef::UI_updateMaterial});
    EXPECT_EQ(mgr_->buyNum(1), ResultCode::OK);
    EXPECT_EQ(combat(1)->getNum(), 1);  // -1 counts as none
    EXPECT_EQ(mgr_->buyNum(1), ResultCode::OK);
    const std::string before = doc_.text();
    EXPECT_EQ(mgr_->buyNum(1), ResultCode::NOT_ENOUGH_CRYSTAL);
    EXPECT_EQ(doc_.text(), before);
    doc_.setMaterial(CRYSTAL, 1000);
    EXPECT_EQ(mgr_->buyNum(1), ResultCode::OK);
    EXPECT_EQ(mgr_->buyNum(1), ResultCode::AT_MAXIMUM);
    EXPECT_EQ(combat(1)->getNum(), 3);
    EXPECT_EQ(doc_.data()->getMaterial(CRYSTAL), 900);
    // Each purchase tells the crystal counters, then the mode buttons; a refusal tells nobody.
    std::vector<std::string> told;
    for (int i = 0; i < 3; ++i) told.insert(told.end(), {EventDef::UI_updateMaterial, EventDef::UI_updateCombat});
    // Five calls, three of them successful, give six events. The direct change of the crystals in
    // between adds none.
    EXPECT_EQ(events.events, told);
}

TEST_P(CombatTest, TableAnswers) {
    EXPECT_EQ(mgr_->getUnlockZoneId(1), 15);
    EXPECT_EQ(mgr_->getUnlockZoneId(3), -1);
    EXPECT_EQ(mgr_->getMaxNum(3), -1);
    EXPECT_EQ(mgr_->getRewardId(1, 1), 4001);
    EXPECT_EQ(mgr_->getRewardId(1, 2), -1);
    EXPECT_EQ(mgr_->getRewardId(1, 7), -1);
    EXPECT_EQ(mgr_->getRewardId(2, 1), -1);
    // Two waves drop 1302, but it is listed once. Item 101 comes first although no wave names it.
    EXPECT_EQ(mgr_->getBossRushRewardItems(), (ItemAmounts{{101, 1}, {1302, 1}, {3001, 1}}));
}

QV_ZONED_SUITE(CombatTest);

}  // namespace
