// The shop: crystal bonus and deliveries, the month and forever cards on the server clock, the
// refilling crystal packs on the device clock, local gift packs and exchanges.

#include <gtest/gtest.h>

#include <limits>

#include "base/util/EventDef.h"
#include "base/util/GameClock.h"
#include "base/util/GameRandom.h"
#include "config/GiftAccessoryV2Config.h"
#include "config/GiftResearchConfig.h"
#include "config/RewardSpinConfig.h"
#include "config/ShopExchangeConfig.h"
#include "config/ShopGiftpackConfig.h"
#include "config/ShopItemConfig.h"
#include "config/ShopPurchaseConfig.h"
#include "document/GiftpackSaver.h"
#include "document/PlayerSaver.h"
#include "document/ShopSaver.h"
#include "managers/GameEventMgr.h"
#include "managers/ManagerDocs.h"
#include "managers/ResultCode.h"
#include "managers/ShopMgr.h"
#include "tests/managers/ClockZones.h"
#include "tests/support/ManagerTestKit.h"

namespace {

using clock_zones::local;
using test_support::ConfigFixture;
using test_support::DocumentFixture;
using test_support::RecordingHooks;
using test_support::TestDiscount;
using test_support::TestServerClock;

constexpr int CRYSTAL = 100;
constexpr int HOUR = 3600;

// Runs in several time zones through ZonedTest, as the cards count local days; the packs further
// down count elapsed seconds and use a plain fixture.
class ShopTest : public clock_zones::ZonedTest {
protected:
    void SetUp() override {
        // Row 1 gives 300 crystals and doubles them at the first purchase; row 2 has no such
        // bonus.
        config_.load<ShopPurchaseConfig>(R"([{"id":1,"type":1,"num":300,"first_rate":2},
                                             {"id":2,"type":1,"num":100,"first_rate":0}])");
    }
    ShopSaver* shop() { return saverOf<ShopSaver>(); }
    int crystals() { return doc_.data()->getMaterial(CRYSTAL); }

    ConfigFixture config_;
    DocumentFixture doc_;
    RecordingHooks hooks_;
    // The server clock stands at local noon. A test can move it, or mark it as not yet corrected
    // to play the time before the first sync.
    TestServerClock clock_{local(2027, 6, 10, 12)};
    ShopMgr* mgr_ = ShopMgr::getInstance();
};

TEST_P(ShopTest, CrystalBonusIsTheOneOfferedWhenThePurchaseStarted) {
    TestDiscount discount;
    discount.on = true;
    discount.extra = 20;
    // The first purchase adds 300 and the discount 20 percent of 300, which is 60, so the bonus is
    // 360.
    EXPECT_EQ(mgr_->getCrystalExtra(1), 360);
    EXPECT_EQ(mgr_->getCrystalDiscount(), 20);
    // The bonus goes out with the purchase, so that the delivery can be given the same number
    // later.
    mgr_->purchaseCrystalItem(1, 360);
    EXPECT_EQ(hooks_.callsStartingWith("buy crystal"), (std::vector<std::string>{"buy crystal 0 1 360"}));
    // The discount ended before the store answered, and the last reply no longer names it: the
    // bonus offered is still given.
    discount.on = false;
    discount.extra = -1;
    EXPECT_EQ(mgr_->getCrystalDiscount(), 0);
    // 300 crystals of the row plus the 360 offered at the start, although the bonus computed now
    // would leave out the discount.
    EXPECT_EQ(mgr_->onCrystalPurchased(1, 360, 20), (ItemAmounts{{CRYSTAL, 660}}));
    EXPECT_EQ(crystals(), 660);
    EXPECT_EQ(shop()->getPurchaseTimes(1), 1);
    // The delivery counted as the first purchase, so the first-purchase bonus is gone, and with
    // the discount off nothing remains.
    EXPECT_EQ(mgr_->getCrystalExtra(1), 0);
    // With no offer kept, the bonus of now.
    EXPECT_EQ(mgr_->onCrystalPurchased(1, -1, -1), (ItemAmounts{{CRYSTAL, 300}}));
    // No bonus is due for this row, and a rate of 0 must not turn into a negative one.
    EXPECT_EQ(mgr_->getCrystalExtra(2), 0);  // no "first_rate": no bonus, nothing taken
    EXPECT_EQ(mgr_->getCrystalExtra(9), 0);

    const std::string before = doc_.text();
    // Row 9 doesn't exist. The kept bonus of 500 must not be paid out on its own.
    EXPECT_TRUE(mgr_->onCrystalPurchased(9, 500, 0).empty());
    EXPECT_EQ(doc_.text(), before);
}

// The kept bonus comes from a file: at most the row's first-purchase bonus and the discount kept
// with the purchase at its start, whatever the last reply announces; without a kept discount (a
// purchase kept by an older build) the last announced one's.
TEST_P(ShopTest, AKeptBonusIsNeverMoreThanTheOfferGaveAtItsStart) {
    TestDiscount discount;
    // The limit is 300 plus the kept discount's share of 300: at 20 percent 360, at 10 percent
    // 330. A kept bonus below it is paid as it is, so 15 stays 15. A kept discount of 0 means none
    // was running and leaves 300; only -1 lets the last reply's discount take its place.
    const struct {
        const char* what;
        int kept;
        int keptDiscount;
        int replyDiscount;
        int delivered;
    } cases[] = {
        {"an edited bonus", 999999, 20, 20, 300 + 300 + 60},
        {"the bonus offered, bought since", 360, 20, 20, 300 + 360},
        {"a bonus within the offer", 15, 20, 20, 300 + 15},
        {"the int's top", std::numeric_limits<int>::max(), 20, 20, 300 + 360},
        {"the discount ended, a reply without one", 360, 20, -1, 300 + 360},
        {"started outside a discount, one announced since", 360, 0, 20, 300 + 300},
        {"an edited bonus, a larger discount since", 999999, 10, 50, 300 + 300 + 30},
        {"no discount kept, the last announced", 999999, -1, 20, 300 + 300 + 60},
        {"no discount kept, a reply without one", 360, -1, -1, 300 + 300},
    };
    // All cases share one document, so from the second on row 1 has been bought before. The limit
    // must still include the first-purchase bonus, as the offer was made before that.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        discount.extra = c.replyDiscount;
        // The limit has to be applied before the row's 300 are added, or the largest int would
        // overflow.
        EXPECT_EQ(mgr_->onCrystalPurchased(1, c.kept, c.keptDiscount), (ItemAmounts{{CRYSTAL, c.delivered}}));
    }
}

TEST_P(ShopTest, MonthCardDaysAndClaims) {
    mgr_->onPurchasedMonthCard();
    EXPECT_EQ(shop()->getMonthCardDays(), 30);
    EXPECT_TRUE(saverOf<PlayerSaver>()->getEnableAutoAtk());
    // A claim with true leaves the day's claim open: the call with false after it still succeeds,
    // and only then is the day used up.
    EXPECT_EQ(mgr_->onClaimMonthCard(true), ResultCode::OK);
    EXPECT_EQ(mgr_->onClaimMonthCard(false), ResultCode::OK);
    EXPECT_EQ(crystals(), 200);
    EXPECT_EQ(shop()->getMonthCardDays(), 29);
    EXPECT_EQ(mgr_->onClaimMonthCard(false), ResultCode::CLAIMED_TODAY);

    // Ten days left, claimed two local days ago: a rebuy gives 38, the next claim leaves 36.
    shop()->setMonthCardDays(10);
    shop()->setMonthCardClaimTime(local(2027, 6, 8, 23, 0));
    mgr_->onPurchasedMonthCard();
    EXPECT_EQ(shop()->getMonthCardDays(), 38);
    // Buying again must not move the claim time, since the next claim counts the local days from
    // it. From 8 June 23:00 to 10 June noon that is two days, although fewer than 48 hours have
    // passed.
    EXPECT_EQ(shop()->getMonthCardClaimTime(), local(2027, 6, 8, 23, 0));
    ASSERT_EQ(mgr_->onClaimMonthCard(false), ResultCode::OK);
    EXPECT_EQ(shop()->getMonthCardDays(), 36);

    // Days used up.
    shop()->setMonthCardDays(1);
    // One day was left, but three local days have gone by since the last claim, so the card has
    // run out.
    shop()->setMonthCardClaimTime(local(2027, 6, 7, 12));
    EXPECT_EQ(mgr_->onClaimMonthCard(true), ResultCode::NOT_ACTIVE);
}

// A card bought before the first sync is dated by the server clock once it is known, however far
// the device clock was off: 2 or 40 days behind, or 5 days ahead; at the sync, or when the
// document is loaded after it.
TEST_P(ShopTest, MonthCardBoughtBeforeTheFirstSyncIsDatedAtTheSync) {
    const int64_t now = local(2027, 6, 10, 12);
    // The offsets put the device clock before and after the real time, by more and by less than a
    // card's 30 days; a card dated by that clock would be partly or wholly used up, or start in
    // the future.
    const struct {
        int64_t deviceOffset;
        bool documentAfterSync;
    } cases[] = {{-2 * 86400LL, false}, {-40 * 86400LL, true}, {5 * 86400LL, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.deviceOffset);
        // Each pass starts as a player without a card, before any sync.
        shop()->setMonthCardDays(0);
        shop()->setMonthCardClaimTime(0);
        clock_.setCorrected(false);
        clock_.set(now + c.deviceOffset);
        mgr_->onPurchasedMonthCard();
        // While the clock isn't corrected, the purchase only raises a counter of cards that still
        // need a date.
        EXPECT_EQ(shop()->getMonthCardsUndated(), 1);
        // Owned from the purchase, so that no second one is offered; claimable once dated.
        const int before = crystals();
        // The answer is "claimed today" rather than "not active": the card counts as owned, but no
        // crystals may be paid on a clock that can't be relied on.
        EXPECT_EQ(mgr_->onClaimMonthCard(true), ResultCode::CLAIMED_TODAY);
        EXPECT_EQ(mgr_->onClaimMonthCard(false), ResultCode::CLAIMED_TODAY);
        EXPECT_EQ(crystals(), before);
        EXPECT_NE(doc_.text().find("monthcard_undated"), std::string::npos) << "kept over a restart";
        // Loading alone must not date the card; that needs a corrected clock as well.
        mgr_->onDocumentLoaded();
        EXPECT_EQ(shop()->getMonthCardsUndated(), 1) << "a document loaded before any sync";
        // The time is put right before the clock is marked as corrected and before the manager is
        // told, because the dating reads the clock at that call.
        clock_.set(now);
        clock_.setCorrected(true);
        if (c.documentAfterSync)
            mgr_->onDocumentLoaded();
        else
            mgr_->onServerTimeSynced();
        EXPECT_EQ(shop()->getMonthCardsUndated(), 0);
        // The full 30 days, whatever the offset was: dating starts from the synced time, not from
        // the device time of the purchase.
        EXPECT_EQ(shop()->getMonthCardDays(), 30);
        EXPECT_EQ(mgr_->onClaimMonthCard(false), ResultCode::OK);
        EXPECT_EQ(shop()->getMonthCardDays(), 29);
        // The key is written only while a card waits, so a document without one stays as it was.
        EXPECT_EQ(doc_.text().find("monthcard_undated"), std::string::npos);
    }
    // A second sync dates nothing more.
    mgr_->onServerTimeSynced();
    EXPECT_EQ(shop()->getMonthCardDays(), 29);

    // Past the most cards that wait for a sync, one more is dated by the clock there is.
    clock_.setCorrected(false);
    // With the counter at its limit the purchase can't wait, but it must not be lost either: the
    // days are given at once and the counter stays. The claim time of 0 makes the 29 days left
    // long past, so the result is 30 and not 59.
    shop()->setMonthCardsUndated(ShopSaver::MAX_MONTH_CARDS_UNDATED);
    shop()->setMonthCardClaimTime(0);
    mgr_->onPurchasedMonthCard();
    EXPECT_EQ(shop()->getMonthCardsUndated(), ShopSaver::MAX_MONTH_CARDS_UNDATED);
    EXPECT_EQ(shop()->getMonthCardDays(), 30);
}

// The forever card has no day count, only the rule of one claim per local day: refused at 23:59:59
// and open again one second later.
TEST_P(ShopTest, ForeverCardOnceADay) {
    EXPECT_EQ(mgr_->onClaimForeverCard(true), ResultCode::NOT_ACTIVE);
    mgr_->onPurchasedForeverCard();
    EXPECT_EQ(mgr_->onClaimForeverCard(false), ResultCode::OK);
    EXPECT_EQ(crystals(), 300);
    clock_.set(local(2027, 6, 10, 23, 59, 59));
    EXPECT_EQ(mgr_->onClaimForeverCard(false), ResultCode::CLAIMED_TODAY);
    clock_.set(local(2027, 6, 11, 0, 0));
    // The local date has changed, though only twelve hours have passed since the claim at noon.
    EXPECT_EQ(mgr_->onClaimForeverCard(true), ResultCode::OK);
}

QV_ZONED_SUITE(ShopTest);

class ShopPackTest : public ::testing::Test {
protected:
    void SetUp() override {
        // One row for each rule: 1 refills up to three every eight hours, 2 can be bought once, 3
        // starts above the player's honour level and 4 needs VIP level 2. The item with an amount
        // of 0 in row 1 must not be delivered.
        config_.load<ShopGiftpackConfig>(R"([
          {"id":1,"start_lv":1,"end_lv":10,"vip_lv":0,"max_num":3,"recover_hour":8,"price":100,"type":11,
           "item1":1201,"num1":2,"item2":1202,"num2":0},
          {"id":2,"start_lv":1,"end_lv":10,"vip_lv":0,"max_num":1,"recover_hour":0,"price":500,"type":12,
           "item1":1203,"num1":1},
          {"id":3,"start_lv":5,"end_lv":10,"vip_lv":0,"max_num":1,"recover_hour":0,"price":10},
          {"id":4,"start_lv":1,"end_lv":10,"vip_lv":2,"max_num":1,"recover_hour":0,"price":10}])");
        doc_.setMaterial(CRYSTAL, 10000);
    }
    // The table's row is returned by reference, so the id passed must be one of the four loaded
    // above.
    const ShopGiftpackConfigItem& row(int id) { return *ShopGiftpackConfig::getConfig()->getItemByConfigId(id); }
    GiftpackSaver* pack(int id) { return saverOf<ShopSaver>()->createGiftpack(id); }
    // Reduces the offered rows to their ids, in the order the manager gives them.
    std::vector<int> offered() {
        std::vector<int> ids;
        for (const ShopGiftpackConfigItem* r : mgr_->getGiftpackItems()) ids.push_back(r->getConfigId());
        return ids;
    }

    ConfigFixture config_;
    DocumentFixture doc_;
    RecordingHooks hooks_;
    test_support::DeviceClock clock_{1800000000};
    ShopMgr* mgr_ = ShopMgr::getInstance();
};

TEST_F(ShopPackTest, RefillsAtEightTwentyAndTwentyFourHours) {
    const int64_t t = 1800000000;
    EXPECT_EQ(offered(), (std::vector<int>{1, 2}));
    // Three purchases empty the pack at one and the same second, so the refill time below starts
    // at t.
    for (int i = 0; i < 3; ++i) ASSERT_EQ(mgr_->buyGiftpack(row(1)), ResultCode::OK);
    EXPECT_EQ(pack(1)->getUpdateTime(), t);
    EXPECT_EQ(pack(1)->getNum(), 0);
    EXPECT_EQ(doc_.data()->getMaterial(1201), 6);
    // The recorded call names the material spent and the amount: 100 crystals for each of the
    // three.
    EXPECT_EQ(hooks_.callsStartingWith("use 100 100 10").size(), 3u);

    const std::string before = doc_.text();
    // An empty pack is refused before anything is paid, although there are plenty of crystals.
    EXPECT_EQ(mgr_->buyGiftpack(row(1)), ResultCode::AT_MAXIMUM);
    EXPECT_EQ(doc_.text(), before);

    // The steps build on each other. At 20 hours two packs are back and the refill time stands at
    // 16, so the 4 hours left over count towards the third at 24. Once full it stops: at 40 hours
    // the count is still 3 and the time still 24.
    const struct {
        int64_t hours;
        int count;
        int64_t clock;
    } steps[] = {
        {7, 0, t}, {8, 1, t + 8 * HOUR}, {20, 2, t + 16 * HOUR}, {24, 3, t + 24 * HOUR}, {40, 3, t + 24 * HOUR}};
    for (const auto& s : steps) {
        clock_.setSeconds(t + s.hours * HOUR);
        // The refill happens only in this call; moving the clock alone changes nothing stored.
        mgr_->updateGiftpack(mgr_->getGiftpackItems());
        EXPECT_EQ(pack(1)->getNum(), s.count) << s.hours;
        EXPECT_EQ(pack(1)->getUpdateTime(), s.clock) << s.hours;
    }
}

// A refill time from a save of any value, without overflow: one before every clock is long past,
// one after it still to come.
TEST_F(ShopPackTest, StoredRefillTimesOfAnyValue) {
    // The purchases empty the pack first. Each case then sets the count back to 0, since the one
    // before may have filled it.
    for (int i = 0; i < 3; ++i) ASSERT_EQ(mgr_->buyGiftpack(row(1)), ResultCode::OK);
    const struct {
        int64_t stored;
        int num;
    } cases[] = {{std::numeric_limits<int64_t>::min(), 3},
                 {std::numeric_limits<int64_t>::min() + 1, 3},
                 {std::numeric_limits<int64_t>::max(), 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        pack(1)->setNum(0);
        pack(1)->setUpdateTime(c.stored);
        mgr_->updateGiftpack(mgr_->getGiftpackItems());
        EXPECT_EQ(pack(1)->getNum(), c.num);
    }
}

TEST_F(ShopPackTest, RefusalsLeaveEverythingAsItWas) {
    ASSERT_EQ(mgr_->buyGiftpack(row(2)), ResultCode::OK);
    EXPECT_EQ(hooks_.callsStartingWith("use 100 500 11").size(), 1u);
    // A one-time pack with a "recover_hour" of 0 leaves the offer for good once bought.
    EXPECT_EQ(offered(), (std::vector<int>{1}));
    // The first three rows could be paid for, so the refusal comes from the offer rules; in the
    // last the offer is open and the price of 100 is missed by one crystal.
    const struct {
        int id;
        int crystals;
        int code;
    } cases[] = {
        {2, 10000, ResultCode::AT_MAXIMUM},       // a one-time pack bought
        {3, 10000, ResultCode::AT_MAXIMUM},       // below the honour window
        {4, 10000, ResultCode::AT_MAXIMUM},       // below its VIP level
        {1, 99, ResultCode::NOT_ENOUGH_CRYSTAL},  //
    };
    for (const auto& c : cases) {
        doc_.setMaterial(CRYSTAL, c.crystals);
        // Taken after the balance is set, so that the comparison covers the refused purchase
        // alone.
        const std::string before = doc_.text();
        EXPECT_EQ(mgr_->buyGiftpack(row(c.id)), c.code) << c.id;
        EXPECT_EQ(doc_.text(), before) << c.id;
    }
    saverOf<PlayerSaver>()->setVipLevel(2);
    // Row 4 is found by its VIP level; for a level that no row names the answer is -1.
    EXPECT_EQ(mgr_->getVippackConfigId(2), 4);
    EXPECT_EQ(mgr_->getVippackConfigId(9), -1);
    // Exactly the price of row 4, which VIP level 2 has now opened.
    doc_.setMaterial(CRYSTAL, 10);
    EXPECT_EQ(mgr_->buyGiftpack(row(4)), ResultCode::OK);
    EXPECT_EQ(mgr_->getGiftpackItems(1), (ItemAmounts{{1201, 2}}));
}

TEST_F(ShopPackTest, LocalGiftpacksDeliverOnlyWithTheirRows) {
    config_.load<GiftAccessoryV2Config>(R"([{"id":7,"price":999,"base_price":1999,"priority":5,
                                             "item1":2001,"num1":10}])");
    config_.load<GiftResearchConfig>(R"([{"id":3,"star":4,"price":499,"base_price":999,"item1":1101,"num1":5}])");
    test_support::TestServerClock server{1800000000};
    GiftpackSaver* cubes = saverOf<ShopSaver>()->createGiftpackLocal(1);
    cubes->setUpdateTime(1800000000);
    // Marked as already shown, so that the delivery can be seen to clear the mark again.
    GameEventMgr::getInstance()->addPopupedEvent(202);

    // This pack's contents don't come from the tables loaded here, so its config id is -1. The
    // other kinds name a row by id.
    const ItemAmounts given = mgr_->onLocalGiftpackPurchased(1, -1, 0);
    ASSERT_EQ(given.size(), 9u);
    EXPECT_EQ(given.front(), (ItemAmount{3001, 50}));
    EXPECT_EQ(given.back(), (ItemAmount{CRYSTAL, 2000}));
    // The delivery sets the time back by 259200 seconds, which is three days.
    EXPECT_EQ(cubes->getUpdateTime(), 1800000000 - 259200);
    EXPECT_EQ(cubes->getBuyTimes(), 1);
    EXPECT_FALSE(GameEventMgr::getInstance()->isPopuped(202));

    EXPECT_EQ(mgr_->onLocalGiftpackPurchased(2, 7, 2), (ItemAmounts{{2001, 10}}));
    EXPECT_EQ(mgr_->onLocalGiftpackPurchased(4, 3, 0), (ItemAmounts{{1101, 5}}));
    // The research pack is looked up by its star, 4, and answers with the row's id, 3.
    EXPECT_EQ(mgr_->getLocalGPResearchConfigId(4), 3);
    // The original price is the "base_price" of 1999, not the selling price of 999.
    EXPECT_EQ(mgr_->getLocalGPAccessoryPriceOrg(7, 2), 1999);
    EXPECT_EQ(mgr_->getLocalGPAccessoryPriority(7), 5);
    const std::string before = doc_.text();
    // Nothing is delivered, and nothing written, for a research row that doesn't exist, for the
    // accessory pack with a last argument of 0, and for a pack kind that isn't known.
    EXPECT_TRUE(mgr_->onLocalGiftpackPurchased(4, 8, 0).empty());
    EXPECT_TRUE(mgr_->onLocalGiftpackPurchased(2, 7, 0).empty());
    EXPECT_TRUE(mgr_->onLocalGiftpackPurchased(5, 0, 0).empty());
    EXPECT_EQ(doc_.text(), before);
}

TEST_F(ShopPackTest, ExchangeOnceEveryElevenHours) {
    // A "weapon" of 0 fits every weapon: weapon 2 sees its own row and the general one, weapon 5
    // the general one alone.
    config_.load<ShopExchangeConfig>(R"([{"accessory_id":2001,"weapon":0,"fragment_num":3,"item1":101,"num1":50},
                                         {"accessory_id":2002,"weapon":2,"fragment_num":1},
                                         {"accessory_id":2003,"weapon":9,"fragment_num":1}])");
    EXPECT_EQ(mgr_->getExchangeItems(2), (std::vector<int>{2001, 2002}));
    EXPECT_EQ(mgr_->getExchangeItems(5), (std::vector<int>{2001}));
    EXPECT_EQ(mgr_->exchange(2001), ResultCode::NOT_ENOUGH_COIN);
    // Enough for two exchanges at 50 coins each, so the refusal between them can only come from
    // the waiting time.
    doc_.setMaterial(101, 100);
    ASSERT_EQ(mgr_->exchange(2001), ResultCode::OK);
    EXPECT_EQ(doc_.data()->getMaterial(2001), 3);
    // 39600 seconds are eleven hours. The exchange is still closed one second before that and open
    // at exactly that second.
    EXPECT_EQ(mgr_->getExchangeLeftTime(2001), 39600);
    clock_.setSeconds(1800000000 + 39599);
    EXPECT_EQ(mgr_->exchange(2001), ResultCode::CLAIMED_TODAY);
    clock_.setSeconds(1800000000 + 39600);
    EXPECT_EQ(mgr_->exchange(2001), ResultCode::OK);
    EXPECT_EQ(mgr_->exchange(2999), ResultCode::AT_MAXIMUM);
}

}  // namespace

namespace {

// The crystal id comes from the first unnamed namespace of the file: within one translation unit
// the two blocks are the same namespace.
class ShopBuyTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The types 1, 2 and 3 are crystals, the month card and the forever card. Type 5 stands
        // for an offer of no known kind.
        config_.load<ShopPurchaseConfig>(R"([{"id":1,"type":1,"num":300,"first_rate":2},
                                             {"id":7,"type":2},{"id":8,"type":3},{"id":9,"type":5}])");
        config_.load<ShopItemConfig>(R"([{"id":1,"item_type":1001,"price":25},{"id":2,"item_type":1002,"price":-5},
                                         {"id":3,"item_type":1003,"price":2147483647}])");
        // The pending purchases are held by the singleton and not by the document, so they would
        // outlast a test; they are cleared both before and after.
        mgr_->clearPendingPurchases();
    }
    void TearDown() override { mgr_->clearPendingPurchases(); }
    int crystals() { return doc_.data()->getMaterial(CRYSTAL); }

    ConfigFixture config_;
    DocumentFixture doc_;
    RecordingHooks hooks_;
    ScopedManualClock clock_{1'800'000'000'000, 5'000'000};
    ShopMgr* mgr_ = ShopMgr::getInstance();
};

TEST_F(ShopBuyTest, AnOfferWaitsForItsDeliveryOrTheTimeoutBeforeItCanBeBoughtAgain) {
    EXPECT_TRUE(mgr_->purchaseOffer(1));
    EXPECT_FALSE(mgr_->purchaseOffer(1)) << "a second tap before the store answers";
    // The direct way in is blocked as well while the offer is pending: the list of calls below
    // holds a single crystal purchase.
    mgr_->purchaseCrystalItem(1, 300);
    // Each offer waits on its own, so a pending crystal pack doesn't hold up the cards.
    EXPECT_TRUE(mgr_->purchaseOffer(7));
    EXPECT_TRUE(mgr_->purchaseOffer(8));
    EXPECT_FALSE(mgr_->purchaseOffer(7));
    // A refused offer must not reach the store: neither this one nor the missing row 4 adds a
    // recorded call.
    EXPECT_FALSE(mgr_->purchaseOffer(9)) << "no such kind of offer";
    EXPECT_FALSE(mgr_->purchaseOffer(4)) << "no row";
    EXPECT_EQ(hooks_.callsStartingWith("buy"),
              (std::vector<std::string>{"buy crystal 0 1 300", "buy month card", "buy forever card"}));

    // Each delivery frees its own offer only.
    mgr_->onCrystalPurchased(1, 0, 0);
    EXPECT_FALSE(mgr_->isPurchasePending(1));
    EXPECT_TRUE(mgr_->isPurchasePending(7));
    mgr_->onPurchasedMonthCard();
    EXPECT_FALSE(mgr_->isPurchasePending(7));
    EXPECT_TRUE(mgr_->isPurchasePending(8));
    mgr_->onPurchasedForeverCard();
    // Nothing is pending any more; the offer is refused because the card can't be owned twice.
    EXPECT_FALSE(mgr_->purchaseOffer(8)) << "the forever card is owned";

    // A purchase the store never answers (cancelled) stops blocking after the timeout.
    ASSERT_TRUE(mgr_->purchaseOffer(1));
    // One millisecond before the timeout the offer is still blocked, with exactly 1 left; at the
    // timeout itself it is free.
    clock_.advance(ShopMgr::PENDING_PURCHASE_MS - 1);
    EXPECT_EQ(mgr_->getPendingPurchaseLeft(1), 1);
    EXPECT_FALSE(mgr_->purchaseOffer(1));
    clock_.advance(1);
    EXPECT_EQ(mgr_->getPendingPurchaseLeft(1), 0);
    EXPECT_TRUE(mgr_->purchaseOffer(1));
    // The first purchase, the one after the delivery and the one after the timeout; the refused
    // taps left no call.
    EXPECT_EQ(hooks_.callsStartingWith("buy crystal").size(), 3u);
}

TEST_F(ShopBuyTest, AMaterialIsBoughtAtOnceWhenTheCrystalsCoverTheTotal) {
    // Row 1 costs 25, and a quantity from 1 to 100 is accepted. Row 3 taken twice costs
    // 4294967294, which in 32 bits would wrap to -2 and be covered by any balance, so the total
    // needs a wider type.
    const struct {
        int row;
        int count;
        int crystals;
        int code;
    } cases[] = {
        {1, 4, 100, ResultCode::OK},                         // exactly the price
        {1, 4, 101, ResultCode::OK},                         // above
        {1, 4, 99, ResultCode::NOT_ENOUGH_CRYSTAL},          // below
        {1, 100, 2500, ResultCode::OK},                      // the largest quantity
        {1, 101, 100000, ResultCode::AT_MAXIMUM},            //
        {1, 0, 100000, ResultCode::AT_MAXIMUM},              //
        {2, 1, 100, ResultCode::AT_MAXIMUM},                 // a negative price gives nothing away
        {3, 2, 2147483647, ResultCode::NOT_ENOUGH_CRYSTAL},  // a total past 32 bits
        {5, 1, 100, ResultCode::AT_MAXIMUM},                 // no row
    };
    for (const auto& c : cases) {
        // Both materials are reset for each case, so the amounts checked below are those of one
        // purchase.
        doc_.setMaterial(CRYSTAL, c.crystals);
        doc_.setMaterial(1001, 0);
        const std::string saved = doc_.savedText();
        const std::string before = doc_.text();
        // Created anew in each pass, so it counts the events of that purchase alone.
        test_support::EventRecorder events({EventDef::UI_updateMaterial});
        EXPECT_EQ(mgr_->buyShopItem(c.row, c.count), c.code) << c.row << " x" << c.count;
        if (c.code == ResultCode::OK) {
            EXPECT_EQ(crystals(), c.crystals - 25 * c.count);
            EXPECT_EQ(doc_.data()->getMaterial(1001), c.count);
            EXPECT_NE(doc_.savedText(), saved) << "saved";
            EXPECT_EQ(events.events.size(), 1u);
        } else {
            EXPECT_EQ(doc_.text(), before);
            EXPECT_TRUE(events.events.empty());
        }
    }
    // The two successful cases that cost 100, four pieces at 25 each. The one for 2500 has another
    // amount, and refused cases record nothing.
    EXPECT_EQ(hooks_.callsStartingWith("use 100 100 3").size(), 2u);
}

class LuckyWheelTest : public ::testing::Test {
protected:
    // Each call replaces the whole prize table, so a test can go through several wheels with one
    // document.
    void load(const std::string& rows) { config_.load<RewardSpinConfig>(rows); }

    ConfigFixture config_;
    DocumentFixture doc_;
    RecordingHooks hooks_;
    ShopMgr* mgr_ = ShopMgr::getInstance();
};

TEST_F(LuckyWheelTest, OnlyTheRingsEightPrizesWithAWeightCanBeDrawn) {
    std::string eight;
    // Seven prizes of weight 0 stand before the only one that can win, so a draw that ignored the
    // weights would soon hit one of them.
    for (int i = 1; i <= 7; ++i) eight += R"({"item":101,"num":)" + std::to_string(i) + R"(,"weight":0},)";
    eight += R"({"item":1001,"num":8,"weight":5})";
    // Built while the eight rows are still without brackets. The ninth has by far the largest
    // weight, so it would win nearly every time if it were counted.
    const std::string nine = "[" + eight + R"(,{"item":1002,"num":9,"weight":1000}])";
    eight = "[" + eight + "]";
    const struct {
        const char* what;
        std::string rows;
        size_t prizes;
        int only;  // the one index that can win; -1: no spin
    } cases[] = {
        {"one row", R"([{"item":101,"num":50,"weight":3}])", 1, 0},
        {"eight rows", eight, 8, 7},
        {"nine rows: the ninth is off the ring", nine, 8, 7},
        {"empty table", "[]", 0, -1},
        {"all weights 0 or less", R"([{"item":101,"num":1,"weight":0},{"item":101,"num":1,"weight":-4}])", 2, -1},
    };
    for (const auto& c : cases) {
        // The document isn't reset between the tables, which is why the prizes are added up over
        // two cases at the end.
        load(c.rows);
        EXPECT_EQ(mgr_->getSpinPrizes().size(), c.prizes) << c.what;
        EXPECT_EQ(mgr_->canSpin(), c.only >= 0) << c.what;
        // Twenty spins, because a single one could land on the right index by chance.
        for (int spin = 0; spin < 20; ++spin) {
            const std::string before = doc_.text();
            const std::string saved = doc_.savedText();
            const int won = mgr_->spinLuckyWheel();
            ASSERT_EQ(won, c.only) << c.what;
            if (won < 0) {
                // A wheel that can't be spun answers -1 and must leave the document untouched.
                EXPECT_EQ(doc_.text(), before) << c.what;
            } else {
                EXPECT_NE(doc_.savedText(), saved) << c.what << ": saved with the prize";
            }
        }
    }
    // Twice twenty spins of the eighth prize; the ninth row never wins.
    EXPECT_EQ(doc_.data()->getMaterial(1001), 2 * 20 * 8);
    EXPECT_EQ(doc_.data()->getMaterial(1002), 0);
}

TEST_F(LuckyWheelTest, EachPrizeWinsByItsShareOfTheWeights) {
    load(R"([{"item":1001,"num":1,"weight":1},{"item":1002,"num":1,"weight":1},{"item":1003,"num":1,"weight":2}])");
    // A fixed seed makes the 800 draws the same in each run, so the test can't fail now and then
    // by chance.
    gameRandomStream().setSeed(20270610);
    int wins[3] = {0, 0, 0};
    // The result is used as an index straight away. That holds only because this table always has
    // a prize to win; -1 would write outside the array.
    for (int spin = 0; spin < 800; ++spin) ++wins[mgr_->spinLuckyWheel()];
    // The weights 1, 1 and 2 add up to 4, so the third prize is expected in half of the 800 spins
    // and the first in a quarter. The margins are about four standard deviations wide.
    EXPECT_NEAR(wins[2], 400, 60);
    EXPECT_NEAR(wins[0], 200, 50);
    // Each win hands out one piece, so the material held must match the count of wins exactly.
    EXPECT_EQ(doc_.data()->getMaterial(1003), wins[2]);
}

}  // namespace
