// Form bodies and verify digests as the server reads them: key order, encoding of the bytes that
// would split a form ("&", "=", "+", "#") and of non-ASCII text, and both signature orders.

#include <gtest/gtest.h>

#include <string>

#include "engine/json/JsonNode.h"
#include "net/FormBody.h"
#include "net/RequestUtil.h"
#include "net/ServerConstants.h"
#include "net/ServerSettings.h"
#include "tests/net/loopback/LoopbackEnvironment.h"

namespace {

// Sends form posts through RequestUtil to the loopback server and compares three things: the body
// text, what the server recorded, and its reply. postAndRecord ties them together by queueing a
// body, waiting for its callback and taking the newest record. The digests are first pinned as
// literals, then getVerifyKey signs the bodies that the server checks for itself, so client and
// server have to agree on the order of the parts.
class SignedFormTest : public ::testing::Test {
protected:
    SignedFormTest() { loopback::server().reset(); }

    // Posts to the endpoint and returns what the server recorded of it.
    engine::JsonNode postAndRecord(const std::string& endpoint, const std::string& body, std::string* reply) {
        bool done = false;
        // The call returns before the answer is there; the callback fills the reply and sets done,
        // and only then does the record below belong to this post.
        RequestUtil::getInstance()->addNormalRequest(ServerConstants::getCommonServer() + endpoint, body,
                                                     [&](const int& code, const std::string& text) {
                                                         // Code 0 speaks for the transfer, not for the form.
                                                         // Refused forms also arrive here with 0; their
                                                         // refusal shows in the record's "error" and in the
                                                         // reply text.
                                                         EXPECT_EQ(code, 0);
                                                         *reply = text;
                                                         done = true;
                                                     });
        EXPECT_TRUE(loopback::pumpUntil([&] { return done; }));
        const engine::JsonNode received = loopback::server().requests();
        // Records are in order of arrival, so the last one is the post just answered. It is
        // returned by value and outlives the local list.
        return received.at(received.size() - 1);
    }

    // The package name becomes the leading "game" field, so the first add() is field 1 on the
    // server, not field 0.
    static FormBody form() { return FormBody(RequestUtil::getInstance()->getPackageName()); }
    static RequestUtil* requests() { return RequestUtil::getInstance(); }
};

TEST_F(SignedFormTest, ValuesAreEncodedSoThatTheServerReadsThemBack) {
    // The % has to be escaped too, or the server would decode it together with the characters
    // after it. "é" is the two bytes C3 A9 and "東" the three bytes E6 9D B1, each escaped on its
    // own.
    const std::string name = "a&b=c+d#e f%\xC3\xA9\xE6\x9D\xB1";  // "é" and "東" in UTF-8
    const std::string body = form().add("userid", 42).add("name", name).add("icon", 3).add("facebookid", "").str();
    // A space goes out as "+", which is why a real plus must be %2B. An empty value keeps its key
    // and its "=".
    EXPECT_EQ(body,
              "game=com.maplorix.quorvanti&userid=42&name=a%26b%3Dc%2Bd%23e+f%25%C3%A9%E6%9D%B1&icon=3&facebookid=");
    std::string reply;
    const engine::JsonNode record = postAndRecord("saveprofile.php", body, &reply);
    EXPECT_EQ(record.find("error"), nullptr) << reply;
    const engine::JsonNode& fields = *record.find("fields");
    // "game" and the four added fields. The stop here protects the indexes below, where 2 is the
    // name and 4 the empty facebookid.
    ASSERT_EQ(fields.size(), 5u);
    EXPECT_EQ(fields.at(2).at(1).text(), name);
    EXPECT_EQ(fields.at(4).at(1).text(), "");
}

TEST_F(SignedFormTest, SignaturesJoinTheirPartsInTheirOwnOrder) {
    // The digests below are literals made with the default key; under another key they would all
    // differ, so the test stops here first.
    ASSERT_EQ(ServerSettings::get().signingKey, ServerSettings::DEFAULT_SIGNING_KEY);
    // md5("500#com.maplorix.quorvanti#1234#<key>#1") and the same with user id and score swapped.
    EXPECT_EQ(requests()->getVerifyKey("1234", "500", 1), "b11dee096effbde1dced23bffefbd111");
    // With three arguments the second one leads: this call signs
    // "1234#com.maplorix.quorvanti#500#<key>#1". The form with two arguments starts with the game
    // and puts its second argument behind the key.
    EXPECT_EQ(requests()->getVerifyKey("500", "1234", 1), "64a27785d8319a600f9533fdc4031103");
    // md5("com.maplorix.quorvanti#1234#<key>#607")
    EXPECT_EQ(requests()->getVerifyKey("1234", "607"), "b584509b40310ab62e9ec2e50b943559");
}

TEST_F(SignedFormTest, TheServerAcceptsTheSignedEndpointsAndRefusesAWrongOrder) {
    // getVerifyKey gets this text raw while add() encodes it for the body, so the post is accepted
    // only if both sides sign the same form of the value.
    const std::string odd = "7&x=1+2#\xC3\xA9";
    // The user score case signs 607, the sum 500 + 107 of its two type2scores values. The last
    // case carries no verify field and is refused for its key order.
    struct Case {
        const char* name;
        const char* endpoint;
        std::string body;
        bool accepted;
    } cases[] = {
        {"season score", "zombie/seasonscore.php",
         form()
             .add("userid", "1234")
             .add("score", 500)
             .add("cversion", 1)
             .add("verify", requests()->getVerifyKey("1234", "500", 1))
             .str(),
         true},
        {"season rank with values that need encoding", "zombie/seasonrank.php",
         form()
             .add("userid", odd)
             .add("score", odd)
             .add("cversion", 1)
             .add("verify", requests()->getVerifyKey(odd, odd, 1))
             .str(),
         true},
        {"user score", "zombie/saveuserscore.php",
         form()
             .add("userid", "1234")
             .add("type2scores", R"({"power":500,"userlevel":107})")
             .add("verify", requests()->getVerifyKey("1234", "607"))
             .str(),
         true},
        {"season score signed with a and b swapped", "zombie/seasonscore.php",
         form()
             .add("userid", "1234")
             .add("score", 500)
             .add("cversion", 1)
             .add("verify", requests()->getVerifyKey("500", "1234", 1))
             .str(),
         false},
        {"keys out of order", "p.php", form().add("client", 1).add("version", 2).str(), false},
    };
    for (const Case& c : cases) {
        std::string reply;
        const engine::JsonNode record = postAndRecord(c.endpoint, c.body, &reply);
        EXPECT_EQ(record.find("error") == nullptr, c.accepted) << c.name << ": " << reply;
        // A plain text search, so the reply must hold the key and the 0 with no space between
        // them.
        EXPECT_EQ(reply.find("\"errorcode\":0") != std::string::npos, c.accepted) << c.name << ": " << reply;
    }
}

}  // namespace
