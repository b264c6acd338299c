// The request layer against the loopback server: form posts in order on one worker, replies on
// the calling (GL) thread with Netowrk_Error before each failed one, the HTTP status ignored,
// unreachable hosts, time-outs and gzip-encoded replies.

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "base/util/EventDef.h"
#include "engine/core/EventDispatcher.h"
#include "engine/json/JsonNode.h"
#include "net/FormBody.h"
#include "net/RequestUtil.h"
#include "net/ServerConstants.h"
#include "tests/net/loopback/LoopbackEnvironment.h"

namespace {

const std::string kTimePath = "/commonserver/service/p.php";

std::string timeBody() {
    return FormBody(RequestUtil::getInstance()->getPackageName()).add("version", 2).add("client", 1).str();
}

struct Reply {
    int code = -1;
    std::string body;
    std::thread::id thread;
};

// What reached the GL thread, in order: "error" for each Netowrk_Error, "reply" for each callback.
class RequestLayerTest : public ::testing::Test {
protected:
    RequestLayerTest() {
        loopback::server().reset();
        engine::EventDispatcher::getInstance().addCustomListener(
            EventDef::Netowrk_Error, [this](engine::EventCustom*) { seen.push_back("error"); });
    }
    ~RequestLayerTest() override {
        engine::EventDispatcher::getInstance().removeCustomListeners(EventDef::Netowrk_Error);
        RequestUtil::getInstance()->setTimeouts({});
    }

    // Posts and waits for the callback.
    Reply post(const std::string& url, const std::string& body) {
        Reply reply;
        bool done = false;
        RequestUtil::getInstance()->addNormalRequest(url, body, [&](const int& code, const std::string& text) {
            reply = {code, text, std::this_thread::get_id()};
            seen.push_back("reply");
            done = true;
        });
        EXPECT_TRUE(loopback::pumpUntil([&] { return done; }));
        return reply;
    }

    std::string timeUrl() const { return ServerConstants::getCommonServer() + "p.php"; }

    std::vector<std::string> seen;
};

TEST_F(RequestLayerTest, PostsGoOutOneAfterTheOtherAndAnswerInOrder) {
    loopback::server().script(kTimePath, "slow", R"({"currenttime":1})", 0.4);
    std::vector<std::string> bodies;
    for (int i = 0; i < 3; ++i)
        RequestUtil::getInstance()->addNormalRequest(timeUrl(), timeBody(),
                                                     [&](const int& code, const std::string& text) {
                                                         EXPECT_EQ(code, 0);
                                                         bodies.push_back(text);
                                                     });
    ASSERT_TRUE(loopback::pumpUntil([&] { return bodies.size() == 3; }));
    EXPECT_EQ(bodies[0], R"({"currenttime":1})");
    EXPECT_NE(bodies[1].find("\"country\""), std::string::npos);

    const engine::JsonNode received = loopback::server().requests();
    ASSERT_EQ(received.size(), 3u);
    // The second post left only once the first (held 0.4 s by the server) had its answer.
    EXPECT_GE(received.at(1).find("at")->number() - received.at(0).find("at")->number(), 0.35);
    EXPECT_EQ(received.at(0).find("body")->text(), "game=com.maplorix.quorvanti&version=2&client=1");
    EXPECT_EQ(received.at(0).find("error"), nullptr);
}

TEST_F(RequestLayerTest, RepliesByTheServerAreSuccessesWhateverTheirStatus) {
    struct Case {
        const char* mode;
        const char* body;
        const char* expected;  // a piece of the body handed over
    } cases[] = {
        {"404", "", "404 Not Found"},
        {"invalid", "", "<html>"},
        {"gzip", R"({"currenttime":77,"pad":"zzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzz"})", R"({"currenttime":77,)"},
        {"canned", "", ""},
    };
    for (const Case& c : cases) {
        seen.clear();
        loopback::server().script(kTimePath, c.mode, c.body);
        const Reply reply = post(timeUrl(), timeBody());
        EXPECT_EQ(reply.code, 0) << c.mode;
        EXPECT_NE(reply.body.find(c.expected), std::string::npos) << c.mode << ": " << reply.body;
        EXPECT_EQ(seen, (std::vector<std::string>{"reply"})) << c.mode;
        EXPECT_EQ(reply.thread, std::this_thread::get_id()) << c.mode;
    }
}

TEST_F(RequestLayerTest, TransportFailuresPostNetworkErrorBeforeTheCallback) {
    RequestUtil::getInstance()->setTimeouts({/*total=*/1, /*connect=*/8, /*lowSpeedTime=*/20});
    struct Case {
        const char* name;
        const char* mode;  // "" : an unreachable host
        int code;
        const char* partialBody;
    } cases[] = {
        {"connection dropped", "drop", 52, ""},  // no answer at all
        {"unreachable host", "", 7, ""},
        {"slower than the whole-transfer limit", "slow", 28, ""},
    };
    for (const Case& c : cases) {
        seen.clear();
        std::string url = timeUrl();
        if (*c.mode) {
            loopback::server().script(kTimePath, c.mode, R"({"currenttime":5})", 3.0);
        } else {
            url = loopback::closedOrigin() + "/commonserver/service/p.php";
        }
        const Reply reply = post(url, timeBody());
        EXPECT_EQ(reply.code, c.code) << c.name;
        EXPECT_EQ(reply.body, c.partialBody) << c.name;
        EXPECT_EQ(seen, (std::vector<std::string>{"error", "reply"})) << c.name;
        EXPECT_EQ(reply.thread, std::this_thread::get_id()) << c.name;
    }
}

TEST_F(RequestLayerTest, AStalledReplyIsCutAfterTheLowSpeedTimeWithWhatHadArrived) {
    RequestUtil::getInstance()->setTimeouts({/*total=*/15, /*connect=*/8, /*lowSpeedTime=*/1});
    // One byte, then silence: the speed drops under 1 byte per second.
    loopback::server().script(kTimePath, "stall", "{}", 8.0);
    const Reply reply = post(timeUrl(), timeBody());
    EXPECT_EQ(reply.code, 28);
    EXPECT_EQ(reply.body, "{");
    EXPECT_EQ(seen, (std::vector<std::string>{"error", "reply"}));
}

}  // namespace
