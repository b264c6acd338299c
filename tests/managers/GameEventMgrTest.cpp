// Game events on the server clock: weeks from local midnight, login and purchase days, weekly
// rewards from the rows, the supply box, the gift-pack offer cycle and the popups.

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "config/EventWeeklyMissionConfig.h"
#include "config/PoolBaseConfig.h"
#include "config/PoolInfoConfig.h"
#include "config/RewardCustomConfig.h"
#include "document/AccessorySaver.h"
#include "document/GameEventSaver.h"
#include "document/GiftpackSaver.h"
#include "document/MissionStageSaver.h"
#include "document/ShopSaver.h"
#include "document/WeeklyMissionItemSaver.h"
#include "managers/GameEventMgr.h"
#include "managers/ManagerDocs.h"
#include "managers/ResultCode.h"
#include "tests/managers/ClockZones.h"
#include "tests/support/ManagerTestKit.h"

namespace {

using clock_zones::local;
using test_support::ConfigFixture;
using test_support::DocumentFixture;
using test_support::RecordingHooks;
using test_support::TestDiscount;
using test_support::TestServerClock;

// Drives the GameEventMgr singleton with a server clock set by hand, then checks both its answers
// and what it leaves in the document. SetUp loads the weekly rows; a test then moves clock_, calls
// mgr_ and reads the result back through the savers of doc_. Queries are not passive:
// getActiveEvents can start a week and checkGiftpackEvent an offer, so the order of clock moves
// and calls decides the outcome. Calendar times go through local(), so the same dates are tried as
// local time of the zone under test.
constexpr int CRYSTAL = 100;
constexpr int DAY = 86400;

// gtest builds a new fixture object for each test. Members are constructed from top to bottom and
// destroyed in reverse, so tables and document exist before the clock and outlive it. The manager
// is borrowed from its singleton and is not owned here.
class EventTest : public clock_zones::ZonedTest {
protected:
    void SetUp() override {
        // The parts of "num" and "reward" pair up by day, counted from 0: kind 2 on day 1 needs 20
        // points and pays reward 912. Week 2 has no kind 1 or 2, which the week change relies on.
        config_.load<EventWeeklyMissionConfig>(R"([
          {"week":1,"mission_type":1,"num":"1|2|3|4|5|6|7","reward":"901|902|903|904|905|906|907"},
          {"week":1,"mission_type":2,"num":"10|20|30|40|50|60|70","reward":"911|912|913|914|915|916|917"},
          {"week":2,"mission_type":6,"num":"1|2","reward":"921|922"}])");
        config_.load<RewardCustomConfig>(R"([{"reward_id":911,"item1":100,"num1":30},
                                             {"reward_id":912,"item1":101,"num1":40}])");
        doc_.data()->getMissionSaver()->setDifficultStageId(0, 3);
        // The manager instance outlives a test, so these ids are reset to start as not yet popped,
        // whatever an earlier test passed to addPopupedEvents.
        mgr_->resetPopupEvent(201);
        mgr_->resetPopupEvent(202);
        mgr_->resetPopupEvent(204);
        mgr_->resetPopupEvent(103);
    }
    GameEventSaver* events() { return saverOf<GameEventSaver>(); }
    // Call it just for a kind of the running week: getWeeklyMissionItemSaver returns null for the
    // others, and that null would be dereferenced here.
    int exp(int kind) { return events()->getWeeklyMissionItemSaver(kind)->getExp(); }

    ConfigFixture config_;
    DocumentFixture doc_;
    RecordingHooks hooks_;
    TestServerClock clock_{0};
    GameEventMgr* mgr_ = GameEventMgr::getInstance();
};

TEST_P(EventTest, WeekStartsAtLocalMidnightAndCountsOneLoginADay) {
    clock_.set(local(2027, 6, 10, 15, 20));
    // No checkWeeklyMissions comes first: listing the events is enough to start the week and count
    // the first login. The stored start is midnight, not 15:20.
    const auto active = mgr_->getActiveEvents();
    EXPECT_EQ(active.back(), 301);
    EXPECT_EQ(events()->getWeeklyMissionTime(), local(2027, 6, 10, 0, 0));
    EXPECT_EQ(events()->getWeeklyMissionIndex(), 1);
    EXPECT_EQ(exp(1), 1);
    // The new week is not saved by itself (the offers' start saves the rest).
    EXPECT_EQ(doc_.savedText().find("\"w_mission_INDEX\":1"), std::string::npos);
    clock_.set(local(2027, 6, 10, 23, 59));
    mgr_->checkWeeklyMissions();
    EXPECT_EQ(exp(1), 1);
    // Two minutes after the last check, yet a new local date, so the login count rises. Days
    // follow the calendar and not 24 hours since the last login.
    clock_.set(local(2027, 6, 11, 0, 1));
    mgr_->checkWeeklyMissions();
    EXPECT_EQ(exp(1), 2);
    EXPECT_FALSE(mgr_->isActiveWeeklyDay(2));
    EXPECT_TRUE(mgr_->isActiveWeeklyDay(1));

    // After seven days the next week replaces the items; then the table repeats from the first.
    clock_.set(local(2027, 6, 17, 9));
    mgr_->checkWeeklyMissions();
    EXPECT_EQ(events()->getWeeklyMissionIndex(), 2);
    // Week 2 lists kind 6 alone, so the saver of kind 1 is gone and exp(1) must not be called
    // here.
    EXPECT_EQ(events()->getWeeklyMissionItemSaver(1), nullptr);
    EXPECT_EQ(events()->getWeeklyMissionTime(), local(2027, 6, 17, 0, 0));
    clock_.set(local(2027, 6, 24, 9));
    mgr_->checkWeeklyMissions();
    EXPECT_EQ(events()->getWeeklyMissionIndex(), 1);
}

TEST_P(EventTest, LoginWaitsForASync) {
    // Until the clock is corrected the week still starts and added points still count (kind 2
    // reaches 7), but the login day is held back. The same instant counts once the clock is
    // corrected.
    clock_.setCorrected(false);
    clock_.set(local(2027, 6, 10, 15));
    mgr_->checkWeeklyMissions();
    EXPECT_EQ(exp(1), 0);
    mgr_->addWeeklyMissionExp(2, 7);
    EXPECT_EQ(exp(2), 7);
    clock_.setCorrected(true);
    mgr_->checkWeeklyMissions();
    EXPECT_EQ(exp(1), 1);
}

TEST_P(EventTest, WeekListedAtMidnightReachesDayZeroASecondLater) {
    clock_.set(local(2027, 6, 10, 0, 0));
    mgr_->checkWeeklyMissions();
    // No second has passed since the week's start, so all 604800 seconds are left. The day check
    // needs more than zero elapsed seconds, hence false now and true one second later.
    EXPECT_EQ(mgr_->getLeftTime(301), 7 * DAY);
    EXPECT_FALSE(mgr_->isActiveWeeklyDay(0));
    clock_.set(local(2027, 6, 10, 0, 0, 1));
    EXPECT_TRUE(mgr_->isActiveWeeklyDay(0));
}

TEST_P(EventTest, WeeklyRewardsComeFromTheRowAfterTheirChecks) {
    clock_.set(local(2027, 6, 10, 12));
    mgr_->checkWeeklyMissions();
    clock_.set(local(2027, 6, 12, 12));  // day 2
    // 25 points pass the marks 10 and 20 but not 30, so days 0 and 1 can be claimed while day 2,
    // though already current, cannot.
    mgr_->addWeeklyMissionExp(2, 25);
    EXPECT_TRUE(mgr_->hasWeeklyMissionReward(0));
    EXPECT_TRUE(mgr_->hasWeeklyMissionReward(1));
    // The rows run in order on one document: the second claim of day 0 is refused because the row
    // before it succeeded. Day 7 lies past the seven entries 0 to 6.
    const struct {
        int kind;
        int day;
        int code;
    } cases[] = {
        {2, 2, ResultCode::NOT_ACTIVE},     // 25 of 30
        {2, 3, ResultCode::NOT_ACTIVE},     // not reached
        {2, 7, ResultCode::NOT_ACTIVE},     // no such day
        {6, 0, ResultCode::NOT_ACTIVE},     // no such kind this week
        {2, 0, ResultCode::OK},             //
        {2, 0, ResultCode::CLAIMED_TODAY},  //
        {2, 1, ResultCode::OK},
    };
    for (const auto& c : cases) {
        // Comparing the whole document text shows that a refused claim changes nothing at all, not
        // just that no reward was paid.
        const std::string before = doc_.text();
        EXPECT_EQ(mgr_->claimWeeklyMissionReward(c.kind, c.day), c.code) << c.kind << " " << c.day;
        if (c.code != ResultCode::OK) {
            EXPECT_EQ(doc_.text(), before) << c.kind << " " << c.day;
        }
    }
    EXPECT_EQ(doc_.data()->getMaterial(CRYSTAL), 30);
    EXPECT_EQ(doc_.data()->getMaterial(101), 40);
    EXPECT_FALSE(mgr_->hasWeeklyMissionReward(1));
    EXPECT_FALSE(mgr_->hasWeeklyMissionReward(3));
}

TEST_P(EventTest, PurchaseDaysCountOncePerServerDay) {
    // The new rows must be loaded before checkWeeklyMissions, which builds the week's items from
    // them. Kind 6 then counts one per day however often it is added to, while kind 7 sums the
    // amounts: 50 + 50 = 100.
    config_.load<EventWeeklyMissionConfig>(R"([{"week":1,"mission_type":6,"num":"1","reward":"1"},
                                               {"week":1,"mission_type":7,"num":"1","reward":"1"}])");
    clock_.set(local(2027, 6, 10, 12));
    mgr_->checkWeeklyMissions();
    mgr_->addWeeklyMissionExp(6, 1);
    mgr_->addWeeklyMissionExp(6, 1);
    mgr_->addWeeklyMissionExp(7, 50);
    mgr_->addWeeklyMissionExp(7, 50);
    EXPECT_EQ(exp(6), 1);
    EXPECT_EQ(exp(7), 100);
    // Local midnight itself already belongs to the new day, so kind 6 goes from 1 to 2 after
    // twelve hours.
    clock_.set(local(2027, 6, 11, 0, 0));
    mgr_->addWeeklyMissionExp(6, 1);
    EXPECT_EQ(exp(6), 2);
}

TEST_P(EventTest, SupplyBoxFreeDrawEvery23Hours) {
    // Each pool holds a single item, so a draw gives either 2 of item 1201 or 3 of item 1202.
    config_.load<PoolInfoConfig>(R"([{"id":1,"weight":60,"pool":7},{"id":1,"weight":40,"pool":8}])");
    config_.load<PoolBaseConfig>(R"([{"pool_id":7,"item":1201,"num":2},{"pool_id":8,"item":1202,"num":3}])");
    const int64_t s = local(2027, 6, 10, 12);
    clock_.set(s);
    doc_.setMaterial(CRYSTAL, 200);
    // A document with no earlier draw has its free draw ready, so the 200 crystals stay untouched.
    ASSERT_EQ(mgr_->slotOne(), ResultCode::OK);
    EXPECT_EQ(doc_.data()->getMaterial(CRYSTAL), 200);
    EXPECT_EQ(hooks_.callsStartingWith("reddot events").size(), 1u);
    clock_.set(s + 100);
    // 23 hours are 82800 seconds, less the 100 that have passed. The next draw therefore costs the
    // full 200 crystals.
    EXPECT_EQ(mgr_->getSlotLeftTime(), 82700);
    ASSERT_EQ(mgr_->slotOne(), ResultCode::OK);
    EXPECT_EQ(doc_.data()->getMaterial(CRYSTAL), 0);
    EXPECT_EQ(hooks_.callsStartingWith("use 100 200 4").size(), 1u);
    EXPECT_EQ(mgr_->slotOne(), ResultCode::NOT_ENOUGH_CRYSTAL);
    // Exactly 23 hours after the free draw the next one is free. The paid draw at s + 100 did not
    // restart the wait, or 100 seconds would still be left and the empty purse would refuse it.
    clock_.set(s + 82800);
    EXPECT_EQ(mgr_->slotOne(), ResultCode::OK);
    // Three draws succeeded and the smaller prize is 2, so at least 6 items arrived whichever
    // pools were picked.
    const int drawn = doc_.data()->getMaterial(1201) + doc_.data()->getMaterial(1202);
    EXPECT_GE(drawn, 6);

    // Ten draws cost 1800 crystals: one short is refused without a change, the exact price is
    // accepted.
    doc_.setMaterial(CRYSTAL, 1799);
    const std::string before = doc_.text();
    EXPECT_EQ(mgr_->slotTen(), ResultCode::NOT_ENOUGH_CRYSTAL);
    EXPECT_EQ(doc_.text(), before);
    doc_.setMaterial(CRYSTAL, 1800);
    ASSERT_EQ(mgr_->slotTen(), ResultCode::OK);
    EXPECT_EQ(mgr_->getSlotTen().size(), 10u);
    EXPECT_EQ(mgr_->getSlotLeftTime(), 82800);  // ten draws leave the free draw alone

    config_.load<PoolInfoConfig>("[]");
    EXPECT_EQ(mgr_->getSlotPoolId(), 0);
    EXPECT_EQ(mgr_->getSlotPoolItem(99), (ItemAmount{0, 0}));
}

// A free-draw time from a save of any value, without overflow: one before every clock is long
// past, one after it still to come (no free draw).
TEST_P(EventTest, StoredSlotTimeOfAnyValue) {
    config_.load<PoolInfoConfig>(R"([{"id":1,"weight":100,"pool":7}])");
    config_.load<PoolBaseConfig>(R"([{"pool_id":7,"item":1201,"num":2}])");
    clock_.set(local(2027, 6, 10, 12));
    // The result is an int, so a wait beyond its range is cut to the int maximum. In the last row,
    // adding the 82800-second wait to the stored time would pass the int64 limit.
    const struct {
        int64_t stored;
        int left;
    } cases[] = {{std::numeric_limits<int64_t>::min(), 0},
                 {std::numeric_limits<int64_t>::max(), std::numeric_limits<int>::max()},
                 {std::numeric_limits<int64_t>::max() - 100, std::numeric_limits<int>::max()}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        events()->setLastSlotTime(c.stored);
        EXPECT_EQ(mgr_->getSlotLeftTime(), c.left);
        // With no crystals a draw can succeed only if it is free, so the result code tells whether
        // the stored time counts as past.
        doc_.setMaterial(CRYSTAL, 0);
        EXPECT_EQ(mgr_->slotOne(), c.left == 0 ? ResultCode::OK : ResultCode::NOT_ENOUGH_CRYSTAL);
    }
}

// The rates the supply box shows are the shares the draw picks pools by.
TEST_P(EventTest, SlotPoolRatesAreTheWeightsShares) {
    config_.load<PoolInfoConfig>(R"([{"id":1,"weight":70,"pool":1},{"id":1,"weight":25,"pool":2},
        {"id":1,"weight":5,"pool":3},{"id":1,"weight":-9,"pool":4},{"id":2,"weight":1,"pool":1},
        {"id":2,"weight":3,"pool":2}])");
    // The weight -9 counts as 0, leaving group 1 a sum of 100. Group 2 sums to 4, so weight 1
    // gives 25 and weight 3 gives 75. A pool or group without a row gives 0.
    const struct {
        int group;
        int pool;
        double rate;
    } cases[] = {{1, 1, 70}, {1, 2, 25}, {1, 3, 5}, {1, 4, 0}, {2, 1, 25}, {2, 2, 75}, {2, 3, 0}, {3, 1, 0}};
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(GameEventMgr::getSlotPoolRate(c.group, c.pool), c.rate) << c.group << "/" << c.pool;
}

TEST_P(EventTest, WeaponOfferShowsADayEveryThreeDaysUntilBought) {
    const int64_t s = local(2027, 6, 10, 12);
    GiftpackSaver* pack = saverOf<ShopSaver>()->createGiftpackLocal(0);
    // The check itself starts the offer, so the steps must run in ascending time. An offer lasts
    // DAY seconds, and a restart needs strictly more than three days since the last start; the
    // restart raises the count, the first start does not.
    const struct {
        int64_t at;
        bool showing;
        int count;
    } steps[] = {{s, true, 0},
                 {s, true, 0},  // asked again in the second it started
                 {s + DAY - 1, true, 0},
                 {s + DAY, false, 0},
                 {s + 3 * DAY, false, 0},
                 {s + 3 * DAY + 1, true, 1},
                 {s + 4 * DAY + 1, false, 1}};
    for (const auto& step : steps) {
        clock_.set(step.at);
        EXPECT_EQ(mgr_->checkGiftpackEvent(201), step.showing) << step.at - s;
        EXPECT_EQ(pack->getNum(), step.count) << step.at - s;
    }
    pack->setBuyTimes(1);
    // The last start was at s + 3 * DAY + 1, so a new one would be due by now; the purchase is
    // what keeps the offer away.
    clock_.set(s + 7 * DAY);
    EXPECT_FALSE(mgr_->checkGiftpackEvent(201));
}

// An offer's start time and count from a save of any value, without overflow: a start before
// every clock is long over (the weapon offer starts again, its count held at the int maximum), a
// start after the clock not yet showing.
TEST_P(EventTest, StoredOfferTimeAndCountOfAnyValue) {
    constexpr int64_t FIRST = std::numeric_limits<int64_t>::min();
    constexpr int64_t LAST = std::numeric_limits<int64_t>::max();
    constexpr int MAX = std::numeric_limits<int>::max();
    const int64_t s = local(2027, 6, 10, 12);
    clock_.set(s);
    const struct {
        int event;
        int64_t stored;
        int count;
        bool showing;
        int64_t time;  // stored afterwards
        int countAfter;
    } cases[] = {
        {201, FIRST, 4, true, s, 5},
        {201, FIRST, MAX, true, s, MAX},
        {201, s - 3 * DAY - 1, MAX, true, s, MAX},
        {201, s - DAY / 2, MAX, true, s - DAY / 2, MAX},
        {201, LAST, 4, false, LAST, 4},
        {203, FIRST, 4, false, FIRST, 4},
        {203, LAST, 4, false, LAST, 4},
        {203, s - 1, 4, true, s - 1, 4},
        {205, FIRST, 4, false, FIRST, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.event << " " << c.stored << " " << c.count);
        // Offer ids map to pack indexes by subtracting 201, so event 205 uses pack 4. Time and
        // count are both rewritten per row, which keeps an earlier row's restart out of the next.
        GiftpackSaver* pack = saverOf<ShopSaver>()->createGiftpackLocal(c.event - 201);
        pack->setUpdateTime(c.stored);
        pack->setNum(c.count);
        EXPECT_EQ(mgr_->checkGiftpackEvent(c.event), c.showing);
        EXPECT_EQ(pack->getUpdateTime(), c.time);
        EXPECT_EQ(pack->getNum(), c.countAfter);
    }
}

TEST_P(EventTest, OfferConditionsAndAtMostTwoPopups) {
    clock_.set(local(2027, 6, 10, 12));
    EXPECT_FALSE(mgr_->checkGiftpackEvent(202));  // stage 3
    EXPECT_FALSE(mgr_->checkGiftpackEvent(204));
    doc_.data()->getMissionSaver()->setDifficultStageId(0, 10);
    AccessorySaver* accessories = saverOf<AccessorySaver>();
    accessories->setSkin(4102);
    EXPECT_TRUE(mgr_->checkGiftpackEvent(204));
    // Skin 4102 meets the condition of offer 204 and 4202 does not, so 204 is closed again before
    // the popups are read.
    accessories->setSkin(4202);
    EXPECT_FALSE(mgr_->checkGiftpackEvent(204));

    const auto popups = mgr_->getPopupEvents();
    EXPECT_EQ(popups, (std::vector<int>{201, 202}));
    // Ids handed back here leave the queue until they are reset, even while their offers are still
    // showing.
    mgr_->addPopupedEvents(popups);
    EXPECT_TRUE(mgr_->getPopupEvents().empty());
    mgr_->resetPopupEvent(202);
    // An offer started this second is showing already.
    EXPECT_EQ(mgr_->getPopupEvents(), (std::vector<int>{202}));

    // The accessory offer shows for a day after the popup queue opens it.
    GiftpackSaver* accessory = saverOf<ShopSaver>()->createGiftpackLocal(2);
    // Pack 2 belongs to event 203. It started an hour ago, so 86400 - 3600 seconds are left;
    // exactly one day after its start it is over.
    accessory->setUpdateTime(local(2027, 6, 10, 11));
    EXPECT_TRUE(mgr_->checkGiftpackEvent(203));
    EXPECT_EQ(mgr_->getLeftTime(203), DAY - 3600);
    clock_.set(local(2027, 6, 11, 11));
    EXPECT_FALSE(mgr_->checkGiftpackEvent(203));
}

TEST_P(EventTest, WeeklySaleWhileTheDiscountRuns) {
    TestDiscount discount;
    clock_.set(local(2027, 6, 10, 12));
    EXPECT_NE(mgr_->getActiveEvents().front(), 103);
    // The sale has no stored state in this test: it is listed first while the discount is on, and
    // its time left is the discount's end minus the clock, 13:00 - 12:00.
    discount.on = true;
    discount.end = local(2027, 6, 10, 13);
    EXPECT_EQ(mgr_->getActiveEvents().front(), 103);
    EXPECT_EQ(mgr_->getLeftTime(103), 3600);
}

// TEST_P bodies run only for an instantiated suite, so the tests above depend on this line for
// their zones.
QV_ZONED_SUITE(EventTest);

}  // namespace
