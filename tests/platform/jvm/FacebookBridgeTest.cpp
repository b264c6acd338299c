// The Facebook client's calls into the stand-in Java class and its natives, called back by it as
// the app's client does: the login listeners, the user and friends model, the game requests.

#include <gtest/gtest.h>

#include "engine/jni/JniArrays.h"
#include "platform/FacebookHelper.h"
#include "platform/FacebookHelperAndroid.h"
#include "platform/GameRequestsManager.h"
#include "platform/UsersManager.h"
#include "tests/platform/jvm/EmbeddedJvm.h"

namespace {

using engine::JniStaticCall;
using Texts = std::vector<std::string>;

// Written with slashes, because reportFriends hands it to FindClass directly.
constexpr const char* kFacebook = "com/game/framework/facebook/FacebookHelper";

// Calls the client's own Java class in both directions: outward through the C++ helper, and inward
// by having Java report results, which arrive through the registered natives within a stepped
// frame.
class FacebookBridge : public test_support::JvmTest {
protected:
    // The helper and the managers are singletons that outlive the test, while the listeners
    // capture locals of the test body by reference. They are therefore removed here, and the
    // friend lists emptied, before the base fixture is taken down.
    void TearDown() override {
        FacebookHelper::getInstance()->registerOnLoginListener(nullptr);
        FacebookHelper::getInstance()->registerOnLogoutListener(nullptr);
        GameRequestsManager::getInstance().registerOnGameRequestFetchedListener(nullptr);
        GameRequestsManager::getInstance().registerOnRequestAcceptedListener(nullptr);
        GameRequestsManager::getInstance().fetchGameRequests({}, true);
        UsersManager::getInstance().clearFriends();
        UsersManager::getInstance().clearAllFriends();
        JvmTest::TearDown();
    }
    // Java hands three arrays to a friends native.
    void reportFriends(const char* method, const Texts& ids, const Texts& names, const Texts& urls) {
        onFrame([&] {
            JNIEnv* e = env();
            jclass type = e->FindClass(kFacebook);
            // The signature is three String arrays and no result; the order ids, names, pictures
            // is the order of the arguments below.
            jmethodID id =
                e->GetStaticMethodID(type, method, "([Ljava/lang/String;[Ljava/lang/String;[Ljava/lang/String;)V");
            jobjectArray a = engine::newJavaStringArray(e, ids);
            jobjectArray b = engine::newJavaStringArray(e, names);
            jobjectArray c = engine::newJavaStringArray(e, urls);
            e->CallStaticVoidMethod(type, id, a, b, c);
            // Cleared before the references are deleted, so an exception thrown in Java fails this
            // test and does not stay pending for the next call.
            EXPECT_FALSE(engine::JniHelper::clearException(e, method));
            // The casts give the list one element type, since the array and class handles are
            // different C++ types.
            for (jobject local : {static_cast<jobject>(a), static_cast<jobject>(b), static_cast<jobject>(c),
                                  static_cast<jobject>(type)})
                e->DeleteLocalRef(local);
        });
    }
    // For the Java methods that take a single text, such as a whole list of requests in JSON. The
    // text is used inside the stepped frame, so capturing it by reference is enough.
    void reportText(const char* method, const std::string& text) {
        onFrame([&] { JniStaticCall::callVoid(kFacebook, method, "(Ljava/lang/String;)V", text); });
    }
};

// Different arguments in each position reveal any swap. Accepting a request reaches Java under
// another name: it is recorded as deleteRequest with the same id.
TEST_F(FacebookBridge, EveryClientCallReachesItsJavaMethod) {
    FacebookHelper* client = FacebookHelper::getInstance();
    client->login();
    client->logout();
    client->share("a", "b", "c", "d", "e");
    client->shareWithLogin("1", "2", "3", "4", "5");
    client->sendObject("to", "object", "message");
    client->askForObject("to", "object", "message");
    client->fetchGameRequests();
    client->acceptRequest("req-1");
    EXPECT_EQ(takeCalls(), (Texts{"FacebookHelper.login()", "FacebookHelper.logout()",
                                  R"(FacebookHelper.share("a", "b", "c", "d", "e"))",
                                  R"(FacebookHelper.shareWithLogin("1", "2", "3", "4", "5"))",
                                  R"(FacebookHelper.sendObject("to", "object", "message"))",
                                  R"(FacebookHelper.askForObject("to", "object", "message"))",
                                  "FacebookHelper.fetchGameRequests()", R"(FacebookHelper.deleteRequest("req-1"))"}));
}

TEST_F(FacebookBridge, ALoginReportsTheUserBeforeItsResult) {
    // Reported before a listener exists, so it must leave no trace: no "failed" entry appears in
    // the list checked at the end.
    onFrame([] { JniStaticCall::callVoid(kFacebook, "reportLoginFailed", "()V"); });
    std::vector<std::string> seen;
    // The listener looks up the user at the moment it is called. A result that came before the
    // user would be recorded as "ok -" and not "ok fb-9".
    FacebookHelper::getInstance()->registerOnLoginListener([&](bool ok) {
        const User* user = UsersManager::getInstance().getUser();
        seen.push_back(std::string(ok ? "ok " : "failed ") + (user ? user->getFacebookId() : "-"));
    });
    FacebookHelper::getInstance()->registerOnLogoutListener([&](bool) { seen.push_back("logout"); });
    onFrame([] {
        // The two bytes C3 AD are one accented letter, so the name also checks that a text
        // survives the way through Java and back.
        JniStaticCall::callVoid(kFacebook, "reportLogin", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
                                "fb-9", "N\xC3\xADne", "http://127.0.0.1/p.png");
        JniStaticCall::callVoid(kFacebook, "reportLogout", "()V");
    });
    EXPECT_EQ(seen, (Texts{"ok fb-9", "logout"}));
    // The user can still be read after the logout reported in the same frame.
    EXPECT_EQ(UsersManager::getInstance().getUser()->getFacebookName(), "N\xC3\xADne");
    EXPECT_EQ(FacebookHelper::getInstance()->getToken(), "token-of-fb-9");
}

TEST_F(FacebookBridge, FriendListsOfUnequalLengthAreReadAsFarAsTheShortest) {
    // Four ids and names but three pictures, so three entries are read: f1, f2 and f1 again.
    // Friends are kept by id, which leaves two.
    reportFriends("reportFriends", {"f1", "f2", "f1", "f4"}, {"One", "Two", "Again", "Four"}, {"u1", "u2", "u3"});
    reportFriends("reportAllFriends", {"f1", "f2", "f1"}, {"One", "Two", "Again"}, {"u1", "u2", "u3"});
    const auto& friends = UsersManager::getInstance().getFriends();
    ASSERT_EQ(friends.size(), 2u) << "f4 has no picture entry; the repeated f1 keeps the first";
    EXPECT_EQ(friends.at("f1")->getFacebookName(), "One");
    const auto& all = UsersManager::getInstance().getAllFriends();
    // The list of all friends goes by position and not by id, so the repeated f1 stays as a third
    // entry with its own name.
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[2]->getFacebookName(), "Again");
}

// Takes one list through its whole life: fetched, filtered, grouped, accepted and confirmed. Two
// requests belong to one group when sender and kind agree, and accepting any member accepts the
// whole group.
TEST_F(FacebookBridge, GameRequestsAreListedOncePerSenderAndKindAndAcceptedAsAGroup) {
    GameRequestsManager& requests = GameRequestsManager::getInstance();
    int fetched = 0;
    Texts accepted;
    requests.registerOnGameRequestFetchedListener([&] { ++fetched; });
    requests.registerOnRequestAcceptedListener(
        [&](std::string id, bool ok) { accepted.push_back(id + (ok ? " ok" : " failed")); });
    requests.fetchGameRequests({"life"}, false);
    EXPECT_EQ(takeCalls(), Texts{"FacebookHelper.fetchGameRequests()"});
    reportText("reportGameRequests", R"({"data":[
        {"id":"r1","action_type":"send","object":{"id":"life"},"from":{"id":"ann"}},
        {"id":"r2","action_type":"send","object":{"id":"life"},"from":{"id":"ann"}},
        {"id":"r3","action_type":"askfor","object":{"id":"life"},"from":{"id":"ann"}},
        {"id":"r4","action_type":"send","object":{"id":"life"},"from":{"id":"ann"}},
        {"id":"r5","action_type":"send","object":{"id":"coin"},"from":{"id":"bob"}},
        {"id":"r6","action_type":"gift","object":{"id":"life"},"from":{"id":"bob"}},
        {"id":"r7","action_type":"send","object":{"id":"life"}}]})");
    EXPECT_EQ(fetched, 1);
    // Two of the seven are left out: r5 is about a coin although only "life" was asked for, and r6
    // has the kind "gift". That leaves r1, r2, r3, r4 and r7.
    EXPECT_EQ(requests.getAllRequests().size(), 5u);
    Texts listed;
    for (const GameRequestData* r : requests.getRequestDatas()) listed.push_back(r->getRequestId());
    // r1 stands for r2 and r4, which also come from ann with the kind "send". r3 is listed apart
    // because it asks and does not send, and r7 has no sender at all.
    EXPECT_EQ(listed, (Texts{"r1", "r3", "r7"}));

    // r2 is not listed itself, yet accepting it deletes its whole group r1, r2 and r4, in list
    // order. Of the five requests, r3 and r7 remain.
    requests.acceptRequest("r2");
    EXPECT_EQ(takeCalls(), (Texts{R"(FacebookHelper.deleteRequest("r1"))", R"(FacebookHelper.deleteRequest("r2"))",
                                  R"(FacebookHelper.deleteRequest("r4"))"}));
    EXPECT_EQ(requests.getAllRequests().size(), 2u);
    requests.fetchGameRequests({"life"}, false);
    EXPECT_TRUE(takeCalls().empty()) << "deletions are pending";

    // The confirmations come in another order than the deletions were sent, and the listed r1
    // comes last, so the single report cannot depend on their order.
    for (const char* id : {"r2", "r4", "r1"}) {
        onFrame(
            [id] { JniStaticCall::callVoid(kFacebook, "reportRequestDeleted", "(Ljava/lang/String;Z)V", id, true); });
    }
    EXPECT_EQ(accepted, Texts{"r1 ok"}) << "the group is reported once, under its listed request";
    // An unknown id is reported as failed without a call into Java; the record checked below holds
    // nothing but the fetch.
    requests.acceptRequest("unknown");
    EXPECT_EQ(accepted, (Texts{"r1 ok", "unknown failed"}));
    requests.fetchGameRequests({"life"}, false);
    EXPECT_EQ(takeCalls(), Texts{"FacebookHelper.fetchGameRequests()"}) << "nothing pending any more";
}

// Java may report results nobody listens for, and a text that is not JSON. Neither may crash or
// leave a request behind, and at most one warning may be logged.
TEST_F(FacebookBridge, ResultsWithoutListenersAndBadListsChangeNothing) {
    onFrame([] {
        JniStaticCall::callVoid(kFacebook, "reportLoginFailed", "()V");
        JniStaticCall::callVoid(kFacebook, "reportLogout", "()V");
    });
    reportText("reportGameRequests", "not json");
    EXPECT_TRUE(GameRequestsManager::getInstance().getAllRequests().empty());
    EXPECT_TRUE(logged_.size() <= 1u);
}

}  // namespace
