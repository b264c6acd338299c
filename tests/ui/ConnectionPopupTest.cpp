/*
 * Runs a ConnectionPopup on simulated time, posts the events it waits for and records its request
 * and response callbacks. The popup sends its request after half a second, takes the first reply
 * or error as final, and reports it once the minimum time has passed. Event data that is not null
 * means success; the same event with null data counts as a failure. The back key is off while the
 * popup is open.
 */
#include <gtest/gtest.h>

#include <vector>

#include "base/SkeletonAnimationExt.h"
#include "base/util/EventDef.h"
#include "config/TextDefine.h"
#include "engine/core/EventDispatcher.h"
#include "tests/ui/UiTestSupport.h"
#include "ui/ConnectionPopup.h"

namespace {

using engine::RefPtr;

class ConnectionPopupTest : public ui_test::UiTest {
protected:
    // The minimum time is in milliseconds, while seconds() takes seconds. Both callbacks are set
    // before the popup is added, so they are in place when it starts.
    RefPtr<ConnectionPopup> open(int64_t minimum) {
        RefPtr<ConnectionPopup> popup(
            ConnectionPopup::create(EventDef::CHAMPIONSHIP_Match, TextDefine::Connecting, minimum));
        popup->setRequestCallback([this] { ++requests; });
        popup->setResponseCallback([this](bool ok) { responses.push_back(ok); });
        PopupMgr::getInstance()->addPopup(popup.get(), false);
        frames(1);
        return popup;
    }
    static void post(const char* name, void* data) {
        engine::EventDispatcher::getInstance().dispatchCustom(name, data);
    }
    int requests = 0;
    std::vector<bool> responses;
    // Its address serves as the data of a successful reply.
    int payload = 1;
};

TEST_F(ConnectionPopupTest, TheRequestGoesOutAfterHalfASecondWithTheBackKeyOff) {
    RefPtr<ConnectionPopup> popup = open(200);
    EXPECT_FALSE(host.keyback);
    // The two steps lie on either side of the half second, at about 0.45 and 0.55; the extra
    // second then shows that the request is not repeated.
    seconds(0.45f);
    EXPECT_EQ(requests, 0);
    seconds(0.1f);
    EXPECT_EQ(requests, 1);
    seconds(1.0f);
    EXPECT_EQ(requests, 1);
}

TEST_F(ConnectionPopupTest, AReplyWithinTheMinimumTimeIsReportedOnceAfterIt) {
    RefPtr<ConnectionPopup> popup = open(2000);
    seconds(0.7f);
    post(EventDef::CHAMPIONSHIP_Match, &payload);
    EXPECT_TRUE(popup->isEnded());
    // 0.7 + 1.2 is 1.9 seconds, just under the minimum of 2; the next step passes it.
    seconds(1.2f);
    EXPECT_TRUE(responses.empty());
    seconds(0.2f);
    EXPECT_EQ(responses, std::vector<bool>{true});
    // An error after the reported reply changes neither the result nor the failed state.
    post(EventDef::Netowrk_Error, nullptr);
    seconds(1.0f);
    EXPECT_EQ(responses, std::vector<bool>{true});
    EXPECT_FALSE(popup->isFailed());
}

TEST_F(ConnectionPopupTest, AFailureIsShownAtOnceAndReportedExactlyOnceAfterTheMinimumTime) {
    struct Case {
        const char* event;
        bool withData;
    };
    // The second case is the expected reply without data, which must fail just as a network error
    // does.
    for (const Case& c : {Case{EventDef::Netowrk_Error, false}, Case{EventDef::CHAMPIONSHIP_Match, false}}) {
        responses.clear();
        RefPtr<ConnectionPopup> popup = open(2000);
        seconds(0.1f);
        post(c.event, c.withData ? &payload : nullptr);
        EXPECT_TRUE(popup->isFailed()) << c.event;
        EXPECT_FALSE(popup->getDog()->isVisible());
        // The failure is visible at once, but the callback still waits for the minimum time.
        EXPECT_TRUE(responses.empty()) << c.event;
        post(EventDef::CHAMPIONSHIP_Match, &payload);  // a late success changes nothing
        seconds(2.0f);
        EXPECT_EQ(responses, std::vector<bool>{false}) << c.event;
        seconds(1.0f);
        EXPECT_EQ(responses, std::vector<bool>{false}) << c.event;
        PopupMgr::getInstance()->clear();
        popup->removeFromParent();
    }
}

TEST_F(ConnectionPopupTest, OnlyAFailedWaitClosesOnATapAndLeavingTurnsTheBackKeyOn) {
    RefPtr<ConnectionPopup> popup = open(200);
    seconds(0.5f);
    // While the wait is still running, a tap must not close the popup.
    tap(engine::Vec2(10, 10));
    frames(2);
    EXPECT_FALSE(popup->isClosing());
    post(EventDef::Netowrk_Error, nullptr);
    tap(engine::Vec2(640, 360));
    EXPECT_TRUE(popup->isClosing());
    seconds(0.2f);
    EXPECT_EQ(popup->getParent(), nullptr);
    EXPECT_TRUE(host.keyback);
}

TEST_F(ConnectionPopupTest, TheDotsCycleEveryHalfSecondUntilTheWaitEnds) {
    RefPtr<ConnectionPopup> popup = open(200);
    std::vector<int> dots;
    for (int i = 0; i < 5; ++i) {
        // Read before each step, so the first value is the one at opening. The count goes from 0
        // to 3 and then starts again.
        dots.push_back(popup->getDots());
        seconds(0.5f);
    }
    EXPECT_EQ(dots, (std::vector<int>{0, 1, 2, 3, 0}));
}

}  // namespace
