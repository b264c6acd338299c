// The cloud copy of the save against the loopback server: a Facebook login downloads the
// account's copy, and the merge keeps the more advanced document, adopts the cloud one (keeping
// the local one aside) and restarts, or logs out on a copy that is not the account's valid save.

#include <gtest/gtest.h>

#include "base/util/EventDef.h"
#include "document/AccountSaver.h"
#include "document/GameDataMgr.h"
#include "document/GameDocument.h"
#include "document/MissionStageSaver.h"
#include "document/PlayerSaver.h"
#include "engine/json/JsonWriter.h"
#include "net/DocumentService.h"
#include "platform/FacebookHelper.h"
#include "platform/PlatformUi.h"
#include "platform/RequestHandler.h"
#include "platform/SocialStartup.h"
#include "platform/UsersManager.h"
#include "tests/platform/loopback/SocialLoopback.h"
#include "tests/support/Fixtures.h"
#include "tests/support/ManagerTestKit.h"

namespace {

using social_loopback::received;
using social_loopback::server;
using Texts = std::vector<std::string>;

constexpr const char* kSaveData = "/commonserver/service/savedata.php";
constexpr const char* kAccount = "fb-7";

// The Java client: records what it is asked and answers a logout as the Java side does.
class RecordingFacebook : public FacebookHelper {
public:
    // The object installs itself for its own lifetime, and the destructor clears the pointer so
    // that nothing calls a destroyed fixture member.
    RecordingFacebook() { FacebookHelper::setInstance(this); }
    ~RecordingFacebook() override { FacebookHelper::setInstance(nullptr); }
    void login() override { calls.push_back("login"); }
    void logout() override {
        calls.push_back("logout");
        // The answer comes inside logout() itself, so whatever onLogout() triggers has already
        // happened when logout() returns.
        onLogout(true);
    }
    Texts calls;
};

// Takes the place of the screens and of the restart. Both write to one list, so a single
// comparison proves which of them was used and that the others were not; removeEventPage() leaves
// no entry.
class RecordingScreens : public PlatformUi, public DocumentRestart {
public:
    RecordingScreens() {
        PlatformUiHooks::set(this);
        DocumentService::setRestart(this);
    }
    ~RecordingScreens() override {
        PlatformUiHooks::set(nullptr);
        DocumentService::setRestart(nullptr);
    }
    void showToast(const std::string&) override { calls.push_back("toast"); }
    void showRewards(const ItemAmounts&, int) override { calls.push_back("rewards"); }
    void removeEventPage(int) override {}
    void showNetworkError() override { calls.push_back("network error"); }
    void restartWithLoadedDocument() override { calls.push_back("restart"); }
    Texts calls;
};

// A save text as the game writes it, with the comparison keys and the account.
std::string saveText(int vipLevel, int vipExp, int stage, const std::string& account, int loginType = 1) {
    // The text is joined by hand because the check code is computed over these exact characters.
    // For example, saveText(1, 100, 40, "", 0) has the data
    // {"account":{"fb_id":"","login_type":0},"mission_stage":{"difficult_stage":{"0":40}},"player":{"vip_lv":1,"vip_exp":100}}.
    const std::string data = R"({"account":{"fb_id":")" + account + R"(","login_type":)" + std::to_string(loginType) +
                             R"(},"mission_stage":)" + R"({"difficult_stage":{"0":)" + std::to_string(stage) +
                             R"(}},"player":{"vip_lv":)" + std::to_string(vipLevel) + R"(,"vip_exp":)" +
                             std::to_string(vipExp) + "}}";
    // The check covers the data object alone, so changing one character of it afterwards makes the
    // save invalid.
    return R"({"data":)" + data + R"(,"check":")" + GameDocument::getCheckCode(data) + R"("})";
}

// Starts from a local save with VIP level 1, 100 VIP experience and stage 40 that belongs to no
// account. A test scripts the cloud copy, calls logIn() and then compares the document, the
// screens, the events and the uploads.
class CloudDocument : public social_loopback::SocialTest {
protected:
    void SetUp() override {
        SocialTest::SetUp();
        GameDocument* local = GameDocument::getInstance();
        local->init();
        // The file has to be on disk before load() reads it. The cloud copies in the tests are
        // chosen to be ahead of, level with or behind these numbers.
        test_support::writeRaw(local->getDocumentPath(), saveText(1, 100, 40, "", 0));
        ASSERT_TRUE(local->load());
        GameDataMgr::getInst(0)->setup(local);
        SocialStartup::onConfigLoaded();
        // The uploads are signed with this key, which is also the one the server was built with;
        // with another key they would come back marked with an error.
        RequestHandler::getInstance()->init("", social_loopback::signingKey(), "");
        // The user is known before the login is reported, and its id is the one a cloud copy must
        // carry to be accepted.
        UsersManager::getInstance().setUser(kAccount, "Seven", "");
    }
    void TearDown() override {
        DocumentService::setAccount(DocumentService::LOGIN_FACEBOOK, nullptr);
        DocumentService::setAccount(DocumentService::LOGIN_APPLE, nullptr);
        // The base TearDown still steps frames while it waits for workers. Without a listener, a
        // download finishing there can no longer start a merge on the document detached on the
        // next line.
        RequestHandler::getInstance()->registerOnDataLoadedListener(nullptr);
        GameDataMgr::getInst(0)->setup(nullptr);
        SocialTest::TearDown();
    }
    // The server holds this copy for the account.
    void storeCloudCopy(const std::string& text) {
        server().script("/commonserver/service/loaddata.php", "canned", text);
    }
    // Java reports the user and a successful login; steps frames until the merge is over.
    void logIn() {
        FacebookHelper::getInstance()->onLogin(true);
        ASSERT_TRUE(framesUntil([] { return RequestHandler::getInstance()->isDataLoadFinished(); }));
        // The finished download is not yet the finished merge, so two more frames follow. The wait
        // after them covers an upload started by the merge, which lets the tests count requests
        // right away.
        frames(2);
        waitForWorkers();
    }
    static AccountSaver* account() {
        return static_cast<AccountSaver*>(GameDocument::getInstance()->getSaver(AccountSaver::NAME));
    }
    static int stage() {
        return static_cast<MissionStageSaver*>(GameDocument::getInstance()->getSaver(MissionStageSaver::NAME))
            ->getStageId();
    }

    RecordingFacebook facebook_;
    RecordingScreens screens_;
    // Records just the login and logout events, so an empty list means neither was sent.
    test_support::EventRecorder events_{{EventDef::UI_AccountLogin, EventDef::UI_AccountLogout}};
};

TEST_F(CloudDocument, AMoreAdvancedCloudCopyIsAdoptedWithTheLocalDocumentKeptAside) {
    // Level and experience equal the local ones and the stage is 41 against 40, so one stage is
    // enough to make the cloud copy win.
    const std::string cloud = saveText(1, 100, 41, kAccount);
    storeCloudCopy(cloud);
    logIn();
    EXPECT_EQ(stage(), 41);
    EXPECT_EQ(test_support::readRaw(GameDocument::getInstance()->getDocumentPath()),
              GameDocument::getInstance()->getData())
        << "saved at once";
    // A second document object reads the copy that was put aside, leaving the adopted one in the
    // singleton untouched. That loadData() succeeds also shows that the copy was stored with a
    // valid check.
    GameDocument aside;
    ASSERT_TRUE(aside.loadData(test_support::readRaw(DocumentService::getReplacedCopyPath())));
    EXPECT_EQ(static_cast<MissionStageSaver*>(aside.getSaver(MissionStageSaver::NAME))->getStageId(), 40)
        << "the local progress is kept aside, loadable";
    EXPECT_EQ(screens_.calls, Texts{"restart"});
    EXPECT_TRUE(events_.events.empty()) << "no login event and no logout";
    EXPECT_TRUE(received(kSaveData).empty()) << "the adopted copy is not uploaded again";
    // The login type now comes from the adopted copy, since the local save had 0.
    EXPECT_EQ(account()->getLoginType(), 1);
}

TEST_F(CloudDocument, TheLocalDocumentStaysWhenItIsAheadOrEqualAndIsUploadedWithTheAccount) {
    struct Case {
        const char* name;
        std::string cloud;
    };
    // Level 0 loses to the local level 1 although its 5000 experience and stage 90 are higher, so
    // the level outranks both. A tie keeps the local document, and an empty reply counts as having
    // no copy, not as a damaged one.
    const Case cases[] = {
        {"higher local VIP level", saveText(0, 5000, 90, kAccount)},
        {"all keys equal", saveText(1, 100, 40, kAccount)},
        {"no cloud copy yet", ""},
    };
    for (const Case& c : cases) {
        // Resetting the server per case forgets the earlier requests, so the single upload
        // expected below belongs to this case.
        server().reset();
        events_.events.clear();
        storeCloudCopy(c.cloud);
        logIn();
        EXPECT_EQ(stage(), 40) << c.name;
        EXPECT_EQ(account()->getFacebookId(), kAccount) << c.name;
        EXPECT_EQ(events_.events, Texts{EventDef::UI_AccountLogin}) << c.name;
        const Texts uploads = received(kSaveData);
        ASSERT_EQ(uploads.size(), 1u) << c.name;
        // The id must be in the uploaded text, so the account has to be written into the document
        // before the upload is built.
        EXPECT_NE(uploads[0].find(R"("fb_id":"fb-7")"), std::string::npos) << c.name;
        EXPECT_EQ(uploads[0].find("!error"), std::string::npos) << uploads[0];
    }
    // Checked once after the loop, because the list is not cleared between the cases: none of them
    // may show a screen or restart.
    EXPECT_TRUE(screens_.calls.empty());
    EXPECT_FALSE(RequestHandler::fileExist(DocumentService::getReplacedCopyPath()));
}

TEST_F(CloudDocument, ACopyThatIsNoValidSaveOfThisAccountChangesNothingAndLogsOut) {
    struct Case {
        const char* name;
        std::string cloud;
    };
    std::string damaged = saveText(9, 0, 99, kAccount);
    // The replaced part is exactly 10 characters long and the result is still well-formed JSON, so
    // nothing but the check code can reject it.
    damaged.replace(damaged.find("\"vip_lv\":9"), 10, "\"vip_lv\":8");
    // The last case has a correct check and differs only in its account. With level 9 and stage 99
    // it would win the comparison, so the account has to be tested before the progress.
    const Case cases[] = {
        {"its check fails", damaged},
        {"not JSON", "<html>busy</html>"},
        {"another account's progress", saveText(9, 0, 99, "fb-other")},
    };
    for (const Case& c : cases) {
        server().reset();
        events_.events.clear();
        screens_.calls.clear();
        // A login leaves its type in the document, so it is put back to 0 to let the check below
        // speak for this case alone.
        account()->setLoginType(0);
        const std::string before = GameDocument::getInstance()->getData();
        storeCloudCopy(c.cloud);
        logIn();
        EXPECT_EQ(GameDocument::getInstance()->getData().find(R"("vip_lv":9)"), std::string::npos) << c.name;
        EXPECT_EQ(stage(), 40) << c.name;
        EXPECT_EQ(screens_.calls, Texts{"network error"}) << c.name;
        EXPECT_EQ(events_.events, Texts{EventDef::UI_AccountLogout}) << c.name;
        EXPECT_EQ(account()->getLoginType(), 0) << c.name;
        // An upload here would replace the server's copy with the local document after a merge
        // that was refused.
        EXPECT_TRUE(received(kSaveData).empty()) << c.name;
    }
    EXPECT_FALSE(RequestHandler::fileExist(DocumentService::getReplacedCopyPath()));
}

TEST_F(CloudDocument, AFailedDownloadLogsOutQuietlyAndLaterUploadsWaitForTheNextLogin) {
    // Three drops use up the three attempts of one download, so the load fails as a whole.
    server().script("/commonserver/service/loaddata.php", "drop", "", 0, 3);
    logIn();
    EXPECT_EQ(facebook_.calls, Texts{"logout"});
    // Unlike a copy that was received and refused, a failed download brings up no network error
    // screen.
    EXPECT_TRUE(screens_.calls.empty());
    EXPECT_EQ(account()->getLoginType(), 0);
    EXPECT_EQ(events_.events, Texts{EventDef::UI_AccountLogout});

    // A purchase delivered while signed out uploads nothing.
    DocumentService::getInstance()->uploadDocument(true);
    // A started upload would run on a worker. Waiting for the workers first keeps the empty list
    // below from passing merely because the request had not arrived yet.
    waitForWorkers();
    EXPECT_TRUE(received(kSaveData).empty());
}

TEST_F(CloudDocument, ASavedFacebookLoginLogsInAgainAtStart) {
    // SetUp has already run onConfigLoaded() with login type 0. The single recorded login
    // therefore comes from the second run, with the saved type 1.
    account()->setLoginType(1);
    SocialStartup::onConfigLoaded();
    EXPECT_EQ(facebook_.calls, Texts{"login"});
}

}  // namespace
