// The server clock synchronised over "p.php" with the loopback server: the half round-trip
// correction, joining a running sync, failed strict and non-strict syncs, day numbers across a
// UTC offset, and the Updater's re-sync once the local hour has changed.

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "base/util/EventDef.h"
#include "document/MissionStageSaver.h"
#include "engine/core/EventCustom.h"
#include "engine/core/EventDispatcher.h"
#include "engine/json/JsonNode.h"
#include "net/CommonServerService.h"
#include "net/Updater.h"
#include "tests/net/loopback/LoopbackEnvironment.h"
#include "tests/support/EngineTest.h"
#include "tests/support/ManagerTestKit.h"
#include "tests/support/TestClocks.h"

namespace {

const std::string kTimePath = "/commonserver/service/p.php";

std::string timeReply(int64_t serverTime) { return "{\"currenttime\":" + std::to_string(serverTime) + "}"; }

// "error" for Netowrk_Error, "synced" / "failed" for CommonService_loadTime with data / null.
class ClockEvents {
public:
    ClockEvents() {
        auto& events = engine::EventDispatcher::getInstance();
        events.addCustomListener(EventDef::Netowrk_Error, [this](engine::EventCustom*) { seen.push_back("error"); });
        events.addCustomListener(EventDef::CommonService_loadTime, [this](engine::EventCustom* e) {
            seen.push_back(e->getUserData() != nullptr ? "synced" : "failed");
        });
    }
    ~ClockEvents() {
        engine::EventDispatcher::getInstance().removeCustomListeners(EventDef::Netowrk_Error);
        engine::EventDispatcher::getInstance().removeCustomListeners(EventDef::CommonService_loadTime);
    }
    std::vector<std::string> seen;
};

int p_phpRequests() {
    const engine::JsonNode received = loopback::server().requests();
    int count = 0;
    for (size_t i = 0; i < received.size(); ++i) count += received.at(i).find("path")->text() == kTimePath;
    return count;
}

class ServerClockTest : public ::testing::Test {
protected:
    ServerClockTest() { loopback::server().reset(); }
    void waitForTheSync() {
        EXPECT_TRUE(loopback::pumpUntil([this] { return !clock->isLoadingServerTime(); }));
    }

    test_support::DeviceClock device{100};
    ClockEvents events;
    CommonServerService* clock = CommonServerService::getInstance();
    int callbacks = 0;
};

TEST_F(ServerClockTest, TheOffsetIsHalfTheRoundTripOfTheRequest) {
    loopback::server().script(kTimePath, "canned", timeReply(1000));
    ASSERT_TRUE(clock->init([this] { ++callbacks; }, false));
    EXPECT_TRUE(clock->isLoadingServerTime());
    EXPECT_EQ(clock->getLastRequestTime(), 100);
    device.setSeconds(104);  // the reply is handled four seconds after the request
    waitForTheSync();
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(events.seen, (std::vector<std::string>{"synced"}));
    EXPECT_TRUE(clock->isServerTimeCorrected());
    EXPECT_EQ(clock->getServerTime(), 1001);  // offset -897
    device.setSeconds(114);
    EXPECT_EQ(clock->getServerTime(), 1011);

    const engine::JsonNode received = loopback::server().requests();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received.at(0).find("body")->text(), "game=com.maplorix.quorvanti&version=2&client=1");
}

TEST_F(ServerClockTest, ASecondCallerJoinsTheRunningSync) {
    // Joining a non-strict sync: the new callback runs at once, the sync keeps its own.
    loopback::server().script(kTimePath, "slow", timeReply(5000), 0.3);
    int joined = 0;
    ASSERT_TRUE(clock->init([this] { ++callbacks; }, false));
    EXPECT_TRUE(clock->init([&] { ++joined; }, true));
    EXPECT_EQ(joined, 1);
    EXPECT_EQ(callbacks, 0);
    waitForTheSync();
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(joined, 1);

    // A strict sync refuses to be joined and never calls the refused callback.
    loopback::server().script(kTimePath, "slow", timeReply(6000), 0.3);
    callbacks = 0;
    joined = 0;
    ASSERT_TRUE(clock->init([this] { ++callbacks; }, true));
    EXPECT_FALSE(clock->init([&] { ++joined; }, false));
    waitForTheSync();
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(joined, 0);
    EXPECT_EQ(p_phpRequests(), 2);
    EXPECT_EQ(events.seen, (std::vector<std::string>{"synced", "synced"}));
}

TEST_F(ServerClockTest, AFailedSyncKeepsTheClockAndOnlyANonStrictOneCallsBack) {
    loopback::server().script(kTimePath, "canned", timeReply(2000));
    ASSERT_TRUE(clock->init({}, false));
    waitForTheSync();
    ASSERT_EQ(clock->getServerTime(), 1999);
    struct Case {
        const char* name;
        const char* mode;
        bool strict;
        int callbacks;
        std::vector<std::string> events;
    } cases[] = {
        {"dropped, strict", "drop", true, 0, {"error", "failed"}},
        {"dropped", "drop", false, 1, {"error", "failed"}},
        {"a proxy's page, strict", "invalid", true, 0, {"failed"}},
        {"a reply without the time", "canned", false, 1, {"failed"}},
    };
    for (const Case& c : cases) {
        events.seen.clear();
        callbacks = 0;
        loopback::server().script(kTimePath, c.mode, R"({"country":"LO"})");
        ASSERT_TRUE(clock->init([this] { ++callbacks; }, c.strict));
        waitForTheSync();
        EXPECT_EQ(callbacks, c.callbacks) << c.name;
        EXPECT_EQ(events.seen, c.events) << c.name;
        EXPECT_TRUE(clock->isServerTimeCorrected()) << c.name;
        EXPECT_EQ(clock->getServerTime(), 1999) << c.name;
    }
}

TEST_F(ServerClockTest, DayNumbersFollowTheLocalCalendarOfTheSyncedTime) {
    test_support::ScopedTimeZone zone("UTC-8");
    const int64_t halfPastMidnight = 1767285000;  // 2026-01-02 00:30 at UTC+8
    loopback::server().script(kTimePath, "canned", timeReply(halfPastMidnight + 1));
    ASSERT_TRUE(clock->init({}, false));
    waitForTheSync();
    ASSERT_EQ(clock->getServerTime(), halfPastMidnight);
    EXPECT_EQ(clock->getDayNum(halfPastMidnight - 3600), 1);  // 23:30 the evening before
    EXPECT_EQ(clock->getDayNum(halfPastMidnight - 1800), 0);  // midnight of the same day
    EXPECT_EQ(clock->getDayNum(halfPastMidnight), 0);
}

class UpdaterTest : public test_support::EngineTest {
protected:
    UpdaterTest() { loopback::server().reset(); }
    ~UpdaterTest() override { Updater::getInstance()->stop(); }
    // Frames until the clock has no request on its way.
    void framesUntilSynced() {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        do {
            frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        } while (CommonServerService::getInstance()->isLoadingServerTime() &&
                 std::chrono::steady_clock::now() < deadline);
        EXPECT_FALSE(CommonServerService::getInstance()->isLoadingServerTime());
    }

    // When the combat attempts were last refilled (0: never).
    int64_t combatRefill() const { return document.data()->getMissionSaver()->getCombatUpdateTime(); }

    test_support::ScopedTimeZone zone{"UTC0"};
    test_support::DocumentFixture document;
};

TEST_F(UpdaterTest, TheClockIsSyncedAgainOnceTheLocalHourChanged) {
    const int64_t tenToEleven = 1767265190;  // 2026-01-01 10:59:50 UTC
    test_support::DeviceClock device{tenToEleven};
    Updater::getInstance()->start();
    ASSERT_TRUE(CommonServerService::getInstance()->init({}, false));
    framesUntilSynced();  // the frames hand the reply over
    ASSERT_EQ(CommonServerService::getInstance()->getLastLocalTime(), tenToEleven);
    ASSERT_EQ(p_phpRequests(), 1);

    ASSERT_EQ(combatRefill(), 0);

    struct Step {
        int64_t at;
        int requests;
        bool refilled;  // the daily reset of the combat attempts ran (on a new server day)
    } steps[] = {
        {tenToEleven + 9, 1, false},   // 10:59:59, the same hour
        {tenToEleven + 15, 1, false},  // 11:00:05, but only 15 s after the request
        {tenToEleven + 16, 2, true},   // 11:00:06
        {tenToEleven + 40, 2, true},   // synced at 11:00:06: the same hour again
    };
    for (const Step& step : steps) {
        device.setSeconds(step.at);
        framesUntilSynced();
        frames(2);
        EXPECT_EQ(p_phpRequests(), step.requests) << step.at - tenToEleven;
        EXPECT_EQ(combatRefill() != 0, step.refilled) << step.at - tenToEleven;
    }
}

}  // namespace
