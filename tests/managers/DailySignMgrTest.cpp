// The daily sign-in: one claim a local calendar day on the corrected server clock, VIP doubling,
// the cycle's end, and the day rule across years, daylight-saving changes and zone changes.

#include <gtest/gtest.h>

#include "config/SignRewardConfig.h"
#include "config/SignVipConfig.h"
#include "document/DailySaver.h"
#include "document/MissionStageSaver.h"
#include "document/PlayerSaver.h"
#include "managers/DailySignMgr.h"
#include "managers/GameDays.h"
#include "managers/ManagerDocs.h"
#include "tests/managers/ClockZones.h"
#include "tests/support/ManagerTestKit.h"

namespace {

using clock_zones::local;
using test_support::ConfigFixture;
using test_support::DocumentFixture;
using test_support::RecordingHooks;
using test_support::TestServerClock;

// Two weeks in cycle 1 (material 100 + day, count = day), one week in cycle 2.
const char* SIGN_ROWS = R"([
  {"month":1,"week":1,"day1":101,"num1":1,"day2":102,"num2":2,"day3":103,"num3":3,"day4":104,"num4":4,
   "day5":105,"num5":5,"day6":106,"num6":6,"day7":107,"num7":7},
  {"month":1,"week":2,"day1":108,"num1":8,"day2":109,"num2":9,"day3":110,"num3":10,"day4":111,"num4":11,
   "day5":112,"num5":12,"day6":113,"num6":13,"day7":114,"num7":14},
  {"month":2,"week":1,"day1":201,"num1":1,"day2":202,"num2":2,"day3":203,"num3":3,"day4":204,"num4":4,
   "day5":205,"num5":5,"day6":206,"num6":6,"day7":207,"num7":7}])";

class DailySignTest : public clock_zones::ZonedTest {
protected:
    void SetUp() override {
        config_.load<SignRewardConfig>(SIGN_ROWS);
        config_.load<SignVipConfig>(R"([{"day":5,"double_vip":3},{"day":6,"double_vip":0}])");
        mgr_->init();
    }
    DailySaver* daily() { return saverOf<DailySaver>(); }
    // Claims the next day at server time t; whether it was given.
    bool claimAt(int64_t t) {
        clock_.set(t);
        const int day = daily()->getSignDayNum();
        const bool sign = mgr_->isSignDay(day);
        mgr_->signDay(day);
        return sign && daily()->getSignDayNum() == day + 1;
    }

    ConfigFixture config_;
    DocumentFixture doc_;
    RecordingHooks hooks_;
    TestServerClock clock_{0};
    DailySignMgr* mgr_ = DailySignMgr::getInstance();
};

TEST_P(DailySignTest, ClaimsOncePerLocalDate) {
    EXPECT_TRUE(claimAt(local(2027, 6, 10, 23, 59)));
    EXPECT_EQ(doc_.data()->getMaterial(101), 1);
    EXPECT_FALSE(claimAt(local(2027, 6, 10, 23, 59, 59)));
    EXPECT_TRUE(claimAt(local(2027, 6, 11, 0, 1)));
    EXPECT_EQ(doc_.data()->getMaterial(102), 2);
    EXPECT_EQ(hooks_.callsStartingWith("reddot sign").size(), 2u);
    // The server clock moved back before the last claim.
    EXPECT_FALSE(claimAt(local(2027, 6, 9, 12)));
}

TEST_P(DailySignTest, ClaimExactlyOneYearLaterIsAnotherDay) {
    ASSERT_TRUE(claimAt(local(2029, 3, 1, 10)));
    EXPECT_TRUE(claimAt(local(2030, 3, 1, 10)));  // one year later, same day of the year
    EXPECT_TRUE(claimAt(local(2030, 12, 31, 23, 30)));
    EXPECT_TRUE(claimAt(local(2031, 1, 1, 0, 30)));  // across the year boundary
}

TEST_P(DailySignTest, NothingWithoutACorrectedClock) {
    clock_.setCorrected(false);
    const std::string before = doc_.text();
    EXPECT_FALSE(claimAt(local(2027, 6, 10, 12)));
    EXPECT_EQ(doc_.text(), before);
    clock_.setCorrected(true);
    EXPECT_TRUE(claimAt(local(2027, 6, 10, 12)));
}

TEST_P(DailySignTest, VipDoublesFromItsLevel) {
    const struct {
        int vip;
        int day;
        bool doubled;
    } cases[] = {{3, 5, true}, {2, 5, false}, {9, 6, false}, {9, 7, false}};
    for (const auto& c : cases) EXPECT_EQ(mgr_->isVipDouble(c.vip, c.day), c.doubled) << c.vip << " " << c.day;

    saverOf<PlayerSaver>()->setVipLevel(3);
    for (int day = 1; day <= 5; ++day) ASSERT_TRUE(claimAt(local(2027, 6, day, 12)));
    EXPECT_EQ(doc_.data()->getMaterial(105), 10);
    EXPECT_EQ(doc_.data()->getMaterial(104), 4);
}

// The sign-in popup shows what signDay answers, so the answer must be what reached the materials.
TEST_P(DailySignTest, SignDayAnswersWhatItGranted) {
    const struct {
        int vip;
        ItemAmount fifth;
    } cases[] = {{3, {105, 10}}, {2, {105, 5}}};
    for (const auto& c : cases) {
        daily()->setSignDayNum(1);
        daily()->setSignLastTime(0);
        saverOf<PlayerSaver>()->setVipLevel(c.vip);
        clock_.set(local(2027, 6, 1, 12));
        EXPECT_EQ(mgr_->signDay(1), (ItemAmount{101, 1}));
        // The same day again: nothing granted, nothing answered.
        EXPECT_EQ(mgr_->signDay(2), (ItemAmount{0, 0}));
        for (int day = 2; day <= 4; ++day) {
            clock_.set(local(2027, 6, day, 12));
            EXPECT_EQ(mgr_->signDay(day), (ItemAmount{100 + day, day})) << day;
        }
        const int before = doc_.data()->getMaterial(105);
        clock_.set(local(2027, 6, 5, 12));
        EXPECT_EQ(mgr_->signDay(5), c.fifth) << "vip " << c.vip;
        EXPECT_EQ(doc_.data()->getMaterial(105) - before, c.fifth.second);
    }
}

TEST_P(DailySignTest, CycleEndsAfterItsEntriesAndMovesOnAtTheNextStart) {
    EXPECT_EQ(mgr_->getItemCount(), 14);
    EXPECT_EQ(mgr_->getItemData(8), (ItemAmount{108, 8}));
    for (int day = 1; day <= 14; ++day) ASSERT_TRUE(claimAt(local(2027, 7, day, 12))) << day;
    // Day 15 is past the cycle: never claimable, nothing read past the list.
    clock_.set(local(2027, 7, 20, 12));
    EXPECT_FALSE(mgr_->isSignDay(15));
    mgr_->signDay(15);
    EXPECT_EQ(daily()->getSignDayNum(), 15);
    EXPECT_EQ(mgr_->getItemData(15), (ItemAmount{0, 0}));

    mgr_->init();
    EXPECT_EQ(daily()->getSignConfigId(), 2);
    EXPECT_EQ(daily()->getSignDayNum(), 1);
    EXPECT_EQ(mgr_->getItemCount(), 7);
    for (int day = 1; day <= 7; ++day) ASSERT_TRUE(claimAt(local(2027, 8, day, 12)));
    clock_.set(local(2027, 8, 9, 12));
    mgr_->init();  // cycle 3 has no rows
    EXPECT_EQ(daily()->getSignConfigId(), 1);
    EXPECT_EQ(mgr_->getItemCount(), 14);
}

TEST_P(DailySignTest, CompleteCycleWaitsForANewDay) {
    daily()->setSignDayNum(15);
    daily()->setSignLastTime(local(2027, 7, 14, 12));
    clock_.set(local(2027, 7, 14, 20));
    mgr_->init();
    EXPECT_EQ(daily()->getSignConfigId(), 1);
    clock_.set(local(2027, 7, 15, 0, 0, 1));
    mgr_->init();
    EXPECT_EQ(daily()->getSignConfigId(), 2);
}

TEST_P(DailySignTest, AvailableAboveStageTwoWithASync) {
    MissionStageSaver* missions = doc_.data()->getMissionSaver();
    missions->setDifficultStageId(0, 2);
    EXPECT_FALSE(mgr_->isAvailable());
    missions->setDifficultStageId(0, 3);
    EXPECT_TRUE(mgr_->isAvailable());
    clock_.setCorrected(false);
    EXPECT_FALSE(mgr_->isAvailable());
}

QV_ZONED_SUITE(DailySignTest);

// Daylight-saving changes of central Europe in 2027: 28 March and 31 October.
class DailySignDaylightTest : public ::testing::Test {
protected:
    test_support::ScopedTimeZone zone_{clock_zones::CENTRAL_EUROPE};
    ConfigFixture config_;
    DocumentFixture doc_;
    RecordingHooks hooks_;
    TestServerClock clock_{0};
    DailySignMgr* mgr_ = DailySignMgr::getInstance();

    void SetUp() override {
        config_.load<SignRewardConfig>(SIGN_ROWS);
        mgr_->init();
    }
    bool claimAt(int64_t t) {
        clock_.set(t);
        const int day = saverOf<DailySaver>()->getSignDayNum();
        if (!mgr_->isSignDay(day)) return false;
        mgr_->signDay(day);
        return true;
    }
};

TEST_F(DailySignDaylightTest, AutumnChangeGivesNoSecondClaimTheSameDay) {
    // 00:30 summer time, then 23:30 winter time of the same date: one date, one claim.
    ASSERT_TRUE(claimAt(local(2027, 10, 31, 0, 30)));
    EXPECT_FALSE(claimAt(local(2027, 10, 31, 23, 30)));
    EXPECT_TRUE(claimAt(local(2027, 11, 1, 0, 0, 1)));
}

TEST_F(DailySignDaylightTest, SpringChangeStartsTheNextDayAtMidnight) {
    ASSERT_TRUE(claimAt(local(2027, 3, 28, 1, 30)));
    EXPECT_TRUE(claimAt(local(2027, 3, 29, 0, 30)));
}

TEST_F(DailySignDaylightTest, ZoneChangeJudgesBothInstantsInTheNewZone) {
    ASSERT_TRUE(claimAt(local(2027, 6, 10, 23, 0)));  // 21:00 UTC
    test_support::ScopedTimeZone west{"UTC+5"};
    // 22:00 UTC is 17:00 of the same date five hours west of UTC.
    EXPECT_FALSE(claimAt(local(2027, 6, 10, 17, 0)));
    EXPECT_TRUE(claimAt(local(2027, 6, 11, 0, 0)));
}

TEST(GameDaysTest, LocalDatesAndMidnights) {
    test_support::ScopedTimeZone zone{clock_zones::CENTRAL_EUROPE};
    const int64_t summer = local(2027, 10, 31, 0, 30);
    const int64_t winter = local(2027, 10, 31, 23, 30);
    EXPECT_EQ(winter - summer, 24 * 3600);
    EXPECT_FALSE(GameDays::isNewDay(summer, winter));
    EXPECT_TRUE(GameDays::isNewDay(winter, local(2027, 11, 1, 0, 0)));
    EXPECT_EQ(GameDays::localMidnight(local(2027, 6, 10, 15, 20, 7)), local(2027, 6, 10, 0, 0));
    // Before the epoch (a missing claim time reads -1).
    EXPECT_TRUE(GameDays::isNewDay(-1, local(2027, 1, 1, 12)));
    EXPECT_EQ(GameDays::localDate(-1) + 1, GameDays::localDate(86400 - 3600));
}

}  // namespace
