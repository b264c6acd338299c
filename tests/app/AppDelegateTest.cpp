/*
 * Drives the app delegate through leaving and re-entering the foreground and checks three effects:
 * a new request for the server time, the stopping and resuming of the director's animation, and
 * the custom events sent on return. Before each test the fixture puts a manual clock, a counting
 * chain and two event listeners in global places. The tests then call the background and
 * foreground entries by hand and read the counter and the recorded event names.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/AppDelegate.h"
#include "app/LoadingChainServices.h"
#include "base/util/EventDef.h"
#include "base/util/GameClock.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerCustom.h"
#include "platform/PlatformHelper.h"

namespace {

// The callbacks are dropped unanswered, so a time request shows up as a count and starts no
// further step.
class CountingChain : public LoadingChainServices {
public:
    void initConfig() override {}
    void requestServerTime(std::function<void()>) override { ++timeRequests; }
    void updateConfig(std::function<void()>) override {}
    void loadPlayer(std::function<void(bool)>) override {}
    void initRanking() override {}
    int timeRequests = 0;
};

class AppDelegateTest : public ::testing::Test {
protected:
    void SetUp() override {
        SetClockSource(&clock);
        LoadingChainServices::install(&chain);
        for (const char* name : {EventDef::SYS_ENTER_FOREGROUND, EventDef::SYS_AD_COMPLETE}) {
            engine::EventDispatcher::getInstance().addCustomListener(
                name, [this, name](engine::EventCustom*) { events.push_back(name); });
        }
    }
    void TearDown() override {
        // The chain, the clock and the vector the listeners write to are members of this fixture,
        // so the global references to them must go before it is destroyed.
        LoadingChainServices::install(nullptr);
        engine::EventDispatcher::getInstance().removeAllListeners();
        engine::Director::destroyInstance();
        SetClockSource(nullptr);
        // This flag is static and would otherwise carry over into the next test.
        PlatformHelper::g_isVideoComplete = false;
    }
    void away(int seconds) {
        app.onEnterBackground();
        clock.setDeviceTime(clock.deviceMillis() + static_cast<uint64_t>(seconds) * 1000);
        app.onEnterForeground();
    }

    ManualClock clock{1'700'000'000'000, 1'000};
    CountingChain chain;
    AppDelegate app;
    std::vector<std::string> events;
};

TEST_F(AppDelegateTest, OnlyAnAbsenceOfMoreThanAMinuteResyncsTheServerTime) {
    app.onEnterForeground();
    EXPECT_EQ(chain.timeRequests, 0) << "no background entry before";
    away(60);
    EXPECT_EQ(chain.timeRequests, 0);
    // The limit itself does not count: 60 s leaves the counter at 0, and 61 s, a jump of 61,000
    // ms, raises it to 1.
    away(61);
    EXPECT_EQ(chain.timeRequests, 1);
    // A clock set back counts as well.
    app.onEnterBackground();
    clock.setDeviceTime(clock.deviceMillis() - 120'000);
    app.onEnterForeground();
    EXPECT_EQ(chain.timeRequests, 2);
}

TEST_F(AppDelegateTest, AVideoWatchedInTheBackgroundIsAnnouncedOnceAfterTheReturn) {
    app.onEnterBackground();
    EXPECT_FALSE(engine::Director::getInstance()->isAnimationRunning());
    PlatformHelper::g_isVideoComplete = true;
    app.onEnterForeground();
    EXPECT_TRUE(engine::Director::getInstance()->isAnimationRunning());
    // The second return finds the flag already used up, so it adds a foreground event but no
    // second ad event.
    app.onEnterForeground();
    EXPECT_EQ(events, (std::vector<std::string>{EventDef::SYS_ENTER_FOREGROUND, EventDef::SYS_AD_COMPLETE,
                                                EventDef::SYS_ENTER_FOREGROUND}));
}

}  // namespace
