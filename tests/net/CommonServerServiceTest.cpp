// The server clock: corrections from "p.php" replies, day numbers in local calendar days, failed
// and strict syncs, the discount window and the rate prompt.

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <utility>

#include "base/util/EventDef.h"
#include "base/util/ServerClock.h"
#include "document/MissionStageSaver.h"
#include "document/PlayerSaver.h"
#include "engine/core/EventCustom.h"
#include "engine/core/EventDispatcher.h"
#include "managers/ManagerDocs.h"
#include "managers/ServerDiscount.h"
#include "net/CommonServerService.h"
#include "tests/support/ManagerTestKit.h"

namespace {

// CommonService_loadTime as a waiting popup reads it: true for non-null data (which must point
// to true), false for null.
class LoadTimeEvents {
public:
    LoadTimeEvents() {
        engine::EventDispatcher::getInstance().addCustomListener(
            EventDef::CommonService_loadTime, [this](engine::EventCustom* e) {
                const bool* data = static_cast<bool*>(e->getUserData());
                if (data != nullptr) {
                    EXPECT_TRUE(*data);
                }
                posted.push_back(data != nullptr);
            });
    }
    ~LoadTimeEvents() {
        engine::EventDispatcher::getInstance().removeCustomListeners(EventDef::CommonService_loadTime);
    }
    std::vector<bool> posted;
};

class CommonServerServiceTest : public ::testing::Test {
protected:
    // A sync asked at device time `asked` and answered at `answered` with the server's time.
    void sync(int64_t asked, int64_t answered, const std::string& body, bool strict = false) {
        device.setSeconds(asked);
        service->startServerTimeRequest([this] { ++callbacks; }, strict);
        EXPECT_TRUE(service->isLoadingServerTime());
        device.setSeconds(answered);
        service->responseServerTime(0, body);
        EXPECT_FALSE(service->isLoadingServerTime());
    }

    test_support::DeviceClock device{100};
    test_support::DocumentFixture doc;
    LoadTimeEvents events;
    CommonServerService* service = CommonServerService::getInstance();
    int callbacks = 0;
};

// Runs first, while the service has never been synchronised in this process.
TEST_F(CommonServerServiceTest, NeverSyncedItIsTheDeviceClockUncorrected) {
    ASSERT_EQ(service->getLastLocalTime(), -1);
    EXPECT_EQ(service->getServerTime(), 100);
    EXPECT_FALSE(service->isServerTimeCorrected());
    EXPECT_EQ(service->getDayNum(0), 0);
    EXPECT_EQ(ServerClock::getServerTime(), 100);
    EXPECT_FALSE(ServerClock::isServerTimeCorrected());

    // A reply without a time corrects nothing (the clock would read about 1970).
    service->startServerTimeRequest([this] { ++callbacks; }, false);
    service->responseServerTime(0, R"({"country":"XX","rate":{"show":true}})");
    EXPECT_FALSE(service->isServerTimeCorrected());
    EXPECT_EQ(service->getServerTime(), 100);
    EXPECT_EQ(events.posted, (std::vector<bool>{false}));
    events.posted.clear();
    callbacks = 0;

    // A failed first sync calls back, posts null and lets the updater retry (last time 0).
    device.setSeconds(100);
    service->startServerTimeRequest([this] { ++callbacks; }, false);
    service->responseServerTime(7, "");
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(events.posted, (std::vector<bool>{false}));
    EXPECT_EQ(service->getLastLocalTime(), 0);
    EXPECT_FALSE(service->isServerTimeCorrected());
    EXPECT_EQ(service->getServerTime(), 100);
}

TEST_F(CommonServerServiceTest, AReplyCorrectsByHalfTheWait) {
    sync(100, 104, R"({"currenttime":1000})");
    EXPECT_TRUE(service->isServerTimeCorrected());
    EXPECT_EQ(service->getServerTime(), 1001);
    EXPECT_EQ(service->getLastLocalTime(), 104);
    EXPECT_EQ(service->getLastRequestTime(), 100);
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(events.posted, (std::vector<bool>{true}));
    // The device clock moves the server time by the same amount until the next sync.
    device.setSeconds(114);
    EXPECT_EQ(service->getServerTime(), 1011);
    EXPECT_EQ(ServerClock::getServerTime(), 1011);
    EXPECT_TRUE(ServerClock::isServerTimeCorrected());
    // A wait of five seconds counts as two each way.
    sync(100, 105, R"({"currenttime":1000})");
    EXPECT_EQ(service->getServerTime(), 1001);
    device.setSeconds(10);
    service->adjustServerTime(5000, 10, 10);
    EXPECT_EQ(service->getServerTime(), 4999);  // no wait: server - 1
}

TEST_F(CommonServerServiceTest, ServerTimesOutOfRangeLeaveTheClockAlone) {
    sync(100, 100, R"({"currenttime":2000})");
    ASSERT_EQ(service->getServerTime(), 1999);
    // A season reply without "curtime" passes -1 on; extreme values would overflow the offset.
    for (const int64_t server : {int64_t{-1}, int64_t{0}, std::numeric_limits<int64_t>::min(),
                                 std::numeric_limits<int64_t>::max(), int64_t{253402300800}}) {
        SCOPED_TRACE(server);
        EXPECT_FALSE(service->adjustServerTime(server, 100, 100));
        EXPECT_EQ(service->getServerTime(), 1999);
    }
    for (const char* body : {R"({"currenttime":9223372036854775807})", R"({"currenttime":99999999999999999999999})"}) {
        SCOPED_TRACE(body);
        sync(100, 100, body);
        EXPECT_EQ(service->getServerTime(), 1999);
    }
    EXPECT_TRUE(service->adjustServerTime(253402300799, 100, 100));
}

TEST_F(CommonServerServiceTest, FailedSyncsKeepTheClockAndOnlyStrictOnesStayQuiet) {
    sync(100, 100, R"({"currenttime":2000})");
    ASSERT_EQ(service->getServerTime(), 1999);  // server + half - 1
    events.posted.clear();
    callbacks = 0;

    struct Case {
        const char* name;
        int code;
        const char* body;
        bool strict;
        int callbacks;
        bool posted;
    } cases[] = {
        {"transport failure", 28, "", false, 1, false},
        {"transport failure, strict", 28, "", true, 0, false},
        {"a proxy's page", 0, "<html>gateway</html>", false, 1, false},
        {"a proxy's page, strict", 0, "<html>", true, 0, false},
        {"a number is no object", 0, "5", false, 1, false},
        {"no time in the reply", 0, R"({"currenttime":"soon"})", false, 1, false},
        {"no time in the reply, strict", 0, "{}", true, 0, false},
    };
    for (const Case& c : cases) {
        callbacks = 0;
        events.posted.clear();
        device.setSeconds(300);
        service->startServerTimeRequest([this] { ++callbacks; }, c.strict);
        service->responseServerTime(c.code, c.body);
        EXPECT_EQ(callbacks, c.callbacks) << c.name;
        EXPECT_EQ(events.posted, (std::vector<bool>{c.posted})) << c.name;
        EXPECT_TRUE(service->isServerTimeCorrected()) << c.name;
        EXPECT_EQ(service->getServerTime(), 2199) << c.name;
        EXPECT_EQ(service->getLastLocalTime(), 100) << c.name;
    }
}

TEST_F(CommonServerServiceTest, DayNumbersCountLocalCalendarDays) {
    test_support::ScopedTimeZone zone("UTC-8");
    // 2026-01-02 00:30 at UTC+8 is 2026-01-01 16:30 UTC.
    const int64_t halfPastMidnight = 1767285000;
    sync(100, 100, "{\"currenttime\":" + std::to_string(halfPastMidnight + 1) + "}");
    ASSERT_EQ(service->getServerTime(), halfPastMidnight);
    EXPECT_EQ(service->getDayNum(halfPastMidnight - 3600), 1);  // 23:30 the evening before
    EXPECT_EQ(service->getDayNum(halfPastMidnight - 1800), 0);  // 00:00 the same day
    EXPECT_EQ(service->getDayNum(halfPastMidnight - 86400 - 1800), 1);
    EXPECT_EQ(service->getDayNum(halfPastMidnight - 86400 - 1801), 2);
    EXPECT_EQ(service->getDayNum(halfPastMidnight), 0);
    EXPECT_EQ(service->getDayNum(halfPastMidnight + 90000), 0);
    EXPECT_EQ(ServerClock::getDayNum(halfPastMidnight - 3600), 1);
    // Marked invalid, the clock still runs on its offset but counts no days.
    service->setServerTimeInvalid();
    EXPECT_FALSE(service->isServerTimeCorrected());
    EXPECT_EQ(service->getServerTime(), halfPastMidnight);
    EXPECT_EQ(service->getDayNum(halfPastMidnight - 3600), 0);
}

TEST_F(CommonServerServiceTest, DiscountWindowAndRatePromptFromTheReply) {
    sync(100, 100, R"({"currenttime":1001,"discount":{"extra":20,"starttime":1000,"endtime":1010},
        "rate":{"show":true,"reward":30,"start":5,"interval":60}})");
    EXPECT_EQ(service->getDiscountExtra(), 20);
    EXPECT_EQ(service->getDiscountEndTime(), 1010);
    EXPECT_EQ(service->getRateReward(), 30);
    device.setSeconds(99);
    EXPECT_FALSE(service->isInDiscount());
    device.setSeconds(100);
    EXPECT_TRUE(service->isInDiscount());  // the first second
    device.setSeconds(110);
    EXPECT_TRUE(service->isInDiscount());  // the last second
    // The shop and the events read the same window through the managers' discount seam.
    EXPECT_TRUE(ServerDiscount::isInDiscount());
    EXPECT_EQ(ServerDiscount::getDiscountExtra(), 20);
    EXPECT_EQ(ServerDiscount::getDiscountEndTime(), 1010);
    device.setSeconds(111);
    EXPECT_FALSE(service->isInDiscount());
    EXPECT_FALSE(ServerDiscount::isInDiscount());

    PlayerSaver* player = saverOf<PlayerSaver>();
    MissionStageSaver* stages = doc.data()->getMissionSaver();
    stages->setDifficultStageId(0, 6);
    player->setRateTime(0);
    EXPECT_TRUE(service->isRateShow());
    player->setRateTime(service->getServerTime() - 59);
    EXPECT_FALSE(service->isRateShow());
    // A stored time before every clock is long past; one after it is within the interval.
    for (const auto& [stored, shown] : {std::pair{std::numeric_limits<int64_t>::min(), true},
                                        std::pair{std::numeric_limits<int64_t>::min() + 1, true},
                                        std::pair{std::numeric_limits<int64_t>::max(), false}}) {
        player->setRateTime(stored);
        EXPECT_EQ(service->isRateShow(), shown) << stored;
    }
    player->setRateTime(0);
    stages->setDifficultStageId(0, 5);
    EXPECT_FALSE(service->isRateShow());
    stages->setDifficultStageId(0, 6);
    player->setRated(true);
    EXPECT_FALSE(service->isRateShow());

    // A reply without the members leaves no discount window and no prompt.
    player->setRated(false);
    sync(100, 100, R"({"currenttime":999})");
    EXPECT_FALSE(service->isInDiscount());
    EXPECT_EQ(service->getDiscountEndTime(), -1);
    EXPECT_FALSE(service->isRateShow());
}

}  // namespace
