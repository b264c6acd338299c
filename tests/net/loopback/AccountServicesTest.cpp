// Registration ("saveregistertime.php") and the profile report ("saveprofile.php") against the
// loopback server.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/util/EventDef.h"
#include "base/util/GameClock.h"
#include "document/AccountSaver.h"
#include "managers/ManagerDocs.h"
#include "net/CommonServerService.h"
#include "net/PlayerService.h"
#include "tests/net/loopback/ServiceTestKit.h"
#include "tests/support/ManagerTestKit.h"
#include "tests/support/TestClocks.h"

namespace {

using service_kit::kService;

const std::string kRegisterPath = kService + "saveregistertime.php";
const std::string kProfilePath = kService + "saveprofile.php";

// Whole seconds of the game clock, which counts in milliseconds. The tests build ids from it, so
// it must be read after the fixture has set the device clock.
int64_t nowSeconds() { return static_cast<int64_t>(GetCurrentTime() / 1000); }

// Each test starts a minute after the last one, beyond the profile report's quiet time.
int64_t nextStart() {
    // Static, so the start time moves on through the whole process: the first test begins at
    // 2000000060, the second at 2000000120.
    static int64_t start = 2000000000;
    start += 60;
    return start;
}

// The services are shared instances that outlive a test, while the clock, the document and the
// event recorder are new for each one. Ids derived from the clock keep one test's account apart
// from the next.
class AccountServicesTest : public ::testing::Test {
protected:
    // The members are built before this body runs, so the clock and the document are already in
    // place when the anonymous id is stored. That id contains the start second and therefore
    // differs from test to test.
    AccountServicesTest() {
        loopback::server().reset();
        account()->setAnonymousId("anon-" + std::to_string(nowSeconds()));
    }
    static AccountSaver* account() { return saverOf<AccountSaver>(); }

    test_support::DeviceClock device{nextStart()};
    test_support::DocumentFixture doc;
    // Records an event as its bare name when its data is null and as the name plus ":data"
    // otherwise. The tests tell failure from success by that suffix.
    service_kit::DataEvents events{{EventDef::PlayerService_getUserId}};
    PlayerService* players = PlayerService::getInstance();
    CommonServerService* common = CommonServerService::getInstance();
};

TEST_F(AccountServicesTest, AStoredIdIsUsedWithoutARequest) {
    account()->setServerUserId(1234);
    EXPECT_EQ(players->getUserId(), 1234);
    // Without this wait the empty list would prove little, as a request could still be on its way.
    service_kit::barrier();
    EXPECT_TRUE(service_kit::posts(kRegisterPath).empty());
}

TEST_F(AccountServicesTest, RegistrationStoresTheIdAndReportsTheProfile) {
    account()->setAnonymousName("Rin & Co");
    account()->setAnonymousIcon(7);
    // No id is stored yet, so the call answers -1 at once and starts the registration. The id
    // arrives later with the event.
    EXPECT_EQ(players->getUserId(), -1);
    ASSERT_TRUE(loopback::pumpUntil([&] { return !events.seen.empty(); }));
    // The event only marks the registration reply. The profile report follows from it, so the test
    // waits once more before it looks at the second path.
    service_kit::barrier();
    const int id = account()->getServerUserId();
    EXPECT_GT(id, 1000);
    EXPECT_EQ(events.seen, std::vector<std::string>{EventDef::PlayerService_getUserId + std::string(":data")});
    const auto registered = service_kit::posts(kRegisterPath);
    ASSERT_EQ(registered.size(), 1u);
    EXPECT_EQ(service_kit::keys(registered[0]), (std::vector<std::string>{"game", "anonymous"}));
    EXPECT_EQ(service_kit::value(registered[0], "anonymous"), account()->getAnonymousId());
    const auto profiles = service_kit::posts(kProfilePath);
    ASSERT_EQ(profiles.size(), 1u);
    EXPECT_EQ(service_kit::keys(profiles[0]),
              (std::vector<std::string>{"game", "userid", "name", "icon", "facebookid"}));
    EXPECT_EQ(service_kit::value(profiles[0], "userid"), std::to_string(id));
    // The name holds spaces and an ampersand, the separator of form fields, so it comes back whole
    // only if it was escaped on the way.
    EXPECT_EQ(service_kit::value(profiles[0], "name"), "Rin & Co");
    EXPECT_EQ(service_kit::value(profiles[0], "icon"), "7");
    EXPECT_EQ(service_kit::value(profiles[0], "facebookid"), "");
}

TEST_F(AccountServicesTest, RefusedRegistrationsStoreNothingAndSayFalse) {
    struct Case {
        const char* name;
        const char* mode;
        const char* body;
    } cases[] = {
        {"user id 0", "canned", R"({"userid":0})"},
        {"no user id", "canned", R"({"errorcode":0})"},
        {"an HTML page", "invalid", ""},
        {"dropped", "drop", ""},
    };
    // Compared after each case, to show that a refused reply does not overwrite the stored id
    // either.
    const int before = account()->getServerUserId();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        events.seen.clear();
        loopback::server().script(kRegisterPath, c.mode, c.body);
        std::vector<bool> outcomes;
        // Each round registers its own callback, which takes the place of the one left by the
        // refused round before.
        players->loadPlayer([&](bool ok) { outcomes.push_back(ok); });
        ASSERT_TRUE(loopback::pumpUntil([&] { return !events.seen.empty(); }));
        EXPECT_EQ(outcomes, std::vector<bool>{false});
        EXPECT_EQ(events.seen, std::vector<std::string>{EventDef::PlayerService_getUserId});  // null data
        EXPECT_EQ(account()->getServerUserId(), before);
    }
}

TEST_F(AccountServicesTest, TheLatestCallbackIsCalledOnTheFirstSuccessfulReply) {
    std::vector<std::string> calls;
    // The script covers one reply. The first registration is refused with -1 and the second gets
    // the server's normal answer, hence false and then true.
    loopback::server().script(kRegisterPath, "canned", R"({"userid":-1})");
    players->loadPlayer([&](bool ok) { calls.push_back(std::string("first ") + (ok ? "true" : "false")); });
    players->loadPlayer([&](bool ok) { calls.push_back(std::string("second ") + (ok ? "true" : "false")); });
    ASSERT_TRUE(loopback::pumpUntil([&] { return events.seen.size() == 2; }));
    service_kit::barrier();
    // The refused first reply reaches the second callback, which stays for the next reply.
    EXPECT_EQ(calls, (std::vector<std::string>{"second false", "second true"}));
    EXPECT_EQ(service_kit::posts(kRegisterPath).size(), 2u);
    EXPECT_EQ(events.seen, (std::vector<std::string>{EventDef::PlayerService_getUserId,
                                                     EventDef::PlayerService_getUserId + std::string(":data")}));
}

TEST_F(AccountServicesTest, TheProfileIsSentWhenItChangedAtMostOnceInTenSeconds) {
    // The id depends on the start second, 4160 for a start at 2000000060, so this profile differs
    // from those other tests reported through the same service.
    account()->setServerUserId(4100 + static_cast<int>(nowSeconds() % 1000));
    account()->setAnonymousName("first");
    common->saveProfile();
    account()->setAnonymousName("second");
    // Nine seconds after the first report the changed name has to wait. The call sends nothing and
    // a later saveProfile() must pick the change up.
    device.advanceSeconds(9);
    common->saveProfile();  // within the quiet time
    service_kit::barrier();
    ASSERT_EQ(service_kit::posts(kProfilePath).size(), 1u);
    // Now exactly ten seconds have passed since the first report, which is enough: the limit
    // itself counts as outside the quiet time.
    device.advanceSeconds(1);
    common->saveProfile();
    service_kit::barrier();
    // The quiet time is over again, so an unchanged profile is the only reason left for sending
    // nothing.
    device.advanceSeconds(10);
    common->saveProfile();  // nothing changed since
    service_kit::barrier();
    const auto sent = service_kit::posts(kProfilePath);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(service_kit::value(sent[1], "name"), "second");
}

TEST_F(AccountServicesTest, AFailedReportIsSentAgain) {
    account()->setServerUserId(4200 + static_cast<int>(nowSeconds() % 1000));
    // The server receives the report but drops the connection, so the client gets no confirmation.
    // The profile must not count as delivered.
    loopback::server().script(kProfilePath, "drop");
    common->saveProfile();
    service_kit::barrier();
    // Gets past the quiet time; the second post then shows that the unchanged profile was still
    // regarded as unsent.
    device.advanceSeconds(10);
    common->saveProfile();
    service_kit::barrier();
    EXPECT_EQ(service_kit::posts(kProfilePath).size(), 2u);
}

TEST_F(AccountServicesTest, ChangesWhileLoggedInAreSentWithTheAccountId) {
    account()->setServerUserId(4300 + static_cast<int>(nowSeconds() % 1000));
    // Login type 1 reports the Facebook id. Both account ids are stored from the start, so the
    // type alone decides which one is sent.
    account()->setLoginType(1);
    account()->setFacebookId("fb-1");
    account()->setAppleId("apple-1");
    common->saveProfile();
    service_kit::barrier();
    device.advanceSeconds(10);
    account()->setAnonymousName("renamed");  // same Facebook id
    common->saveProfile();
    service_kit::barrier();
    device.advanceSeconds(10);
    // With type 3 the Apple id travels in the same "facebookid" field, as the last check shows.
    account()->setLoginType(3);
    account()->setAnonymousIcon(4);
    common->saveProfile();
    service_kit::barrier();
    const auto sent = service_kit::posts(kProfilePath);
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(service_kit::value(sent[0], "facebookid"), "fb-1");
    EXPECT_EQ(service_kit::value(sent[1], "name"), "renamed");
    EXPECT_EQ(service_kit::value(sent[1], "facebookid"), "fb-1");
    EXPECT_EQ(service_kit::value(sent[2], "icon"), "4");
    EXPECT_EQ(service_kit::value(sent[2], "facebookid"), "apple-1");
}

TEST_F(AccountServicesTest, NoReportWithoutAUserId) {
    // -1 stands for "not registered". The report needs an id to be filed under, so saveProfile()
    // has to give up before any request.
    account()->setServerUserId(-1);
    common->saveProfile();
    service_kit::barrier();
    EXPECT_TRUE(service_kit::posts(kProfilePath).empty());
}

}  // namespace
