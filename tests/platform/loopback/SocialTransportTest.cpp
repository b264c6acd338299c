// The social data transport against the loopback server: the four scripts with their verify,
// three attempts, the report on the frame thread, every started kind reported, and pictures.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <thread>

#include "base/util/md5.h"
#include "platform/RequestHandler.h"
#include "platform/StrangersManager.h"
#include "platform/UsersManager.h"
#include "tests/platform/loopback/SocialLoopback.h"
#include "tests/support/Fixtures.h"

namespace {

using social_loopback::received;
using social_loopback::server;
using Texts = std::vector<std::string>;

constexpr const char* kService = "/commonserver/service/";

std::string path(const char* script) { return std::string(kService) + script; }

// Holds the latest report of a data load and the number of reports so far. The count is what
// exposes a report that is missing or delivered twice.
struct Report {
    int calls = 0;
    bool loaded = false;
    std::string body;
    std::thread::id thread;
};

class SocialTransport : public social_loopback::SocialTest {
protected:
    void SetUp() override {
        SocialTest::SetUp();
        // Registered after the base SetUp(), which clears the listener. The thread id is kept
        // because the request runs on a worker while the report has to arrive on the thread that
        // steps the frames.
        RequestHandler::getInstance()->registerOnDataLoadedListener([this](bool loaded, const std::string& body) {
            ++report_.calls;
            report_.loaded = loaded;
            report_.body = body;
            report_.thread = std::this_thread::get_id();
        });
    }
    // Waits until the server has the request and the save worker is done.
    void waitForSave() { waitForWorkers(); }
    // True as soon as one report has come. Tests that must rule out a second one step more frames
    // afterwards.
    bool loadReported() {
        return framesUntil([this] { return report_.calls > 0; });
    }

    Report report_;
};

TEST_F(SocialTransport, ASavedCopyWithFormCharactersComesBackAsSentAndItsVerifyHolds) {
    RequestHandler* handler = RequestHandler::getInstance();
    // The characters &, =, +, #, space and %20 all have a meaning in a form body and would be
    // changed or cut by missing encoding. The two bytes of the accented letter sit in an ordinary
    // literal because a raw one does not process escapes.
    const std::string text = R"({"data":{"a":"x&y=z+1#2 %20 caf)"
                             "\xC3\xA9"
                             R"("},"check":"00"})";
    handler->saveData("fb-1", text);
    waitForSave();
    const Texts saves = received(path("savedata.php"));
    ASSERT_EQ(saves.size(), 1u);
    // The verify is the MD5 of text, game, account id and key joined by #. It is taken over the
    // text before form encoding, which is why the server can recompute it from the decoded field.
    EXPECT_EQ(saves[0], "game=com.maplorix.quorvanti&facebookid=fb-1&data=" + text +
                            "&verify=" + md5(text + "#com.maplorix.quorvanti#fb-1#" + social_loopback::signingKey()));

    handler->loadData("fb-1");
    // One frame directly after the start must deliver nothing, as the result is still with the
    // worker.
    frames(1);
    EXPECT_EQ(report_.calls, 0) << "nothing before the worker is done";
    ASSERT_TRUE(loadReported());
    EXPECT_EQ(report_.calls, 1);
    EXPECT_TRUE(report_.loaded);
    EXPECT_EQ(report_.body, text);
    EXPECT_EQ(report_.thread, std::this_thread::get_id()) << "reported on the frame thread";
    // A load carries no verify; just the two saving scripts are signed in these tests.
    EXPECT_EQ(received(path("loaddata.php")), Texts{"game=com.maplorix.quorvanti&facebookid=fb-1"});
}

TEST_F(SocialTransport, SecureDataSignsOneTextAndSendsTheOther) {
    RequestHandler::getInstance()->saveSecureData("fb-2", "signed", "sent");
    waitForSave();
    const Texts saves = received(path("savedata.php"));
    ASSERT_EQ(saves.size(), 1u);
    // The server computes the verify over the data it received, "sent", while the client signed
    // "signed", so the two differ. The refused request is still listed, with the reason at its
    // end.
    EXPECT_EQ(saves[0], "game=com.maplorix.quorvanti&facebookid=fb-2&data=sent&verify=" +
                            md5("signed#com.maplorix.quorvanti#fb-2#" + social_loopback::signingKey()) +
                            " !error verify does not match")
        << "the server signs what it stores";
}

TEST_F(SocialTransport, ALoadTriesThreeTimesAndReportsOnce) {
    struct Case {
        int dropped;
        bool loaded;
    };
    // With two drops the third attempt gets the canned reply and the load succeeds. With three
    // drops the attempts are used up first, and the canned reply is left over for a fourth that
    // must not come.
    for (const Case c : {Case{2, true}, Case{3, false}}) {
        server().reset();
        report_ = {};
        server().script(path("loaddata.php"), "drop", "", 0, c.dropped);
        server().script(path("loaddata.php"), "canned", "third");
        RequestHandler::getInstance()->loadData("fb-3");
        ASSERT_TRUE(loadReported());
        // Further frames give a wrong second report the chance to show up before the count is
        // checked.
        frames(3);
        EXPECT_EQ(report_.calls, 1);
        EXPECT_EQ(report_.loaded, c.loaded) << c.dropped;
        EXPECT_EQ(received(path("loaddata.php")).size(), 3u) << "no fourth attempt";
        if (c.loaded) {
            EXPECT_EQ(report_.body, "third");
        }
    }
}

TEST_F(SocialTransport, AnEmptyReplyIsALoadedEmptyCopy) {
    server().script(path("loaddata.php"), "canned", "");
    RequestHandler::getInstance()->loadData("fb-4");
    ASSERT_TRUE(loadReported());
    // An empty body with a successful request counts as loaded. The document merge relies on this
    // to tell an account without a copy from a failed download.
    EXPECT_TRUE(report_.loaded);
    EXPECT_EQ(report_.body, "");
}

TEST_F(SocialTransport, EveryStartedKindIsReportedAndOnlyTheNewestDataLoad) {
    UsersManager& users = UsersManager::getInstance();
    users.setUser("fb-me", "Me", "");
    int scoresReported = 0;
    users.registerOnScoresLoadedListener([&] { ++scoresReported; });
    // The first account's copy comes slowly; the login of another account overtakes it.
    server().script(path("loaddata.php"), "slow", "old account", 0.5);
    // Script entries for one path are used in order: the first request gets the slow reply, the
    // second this one.
    server().script(path("loaddata.php"), "canned", "new account");
    RequestHandler::getInstance()->loadData("fb-old");
    // The pause lets the first request reach the server before the second starts. Without it the
    // two workers could arrive in either order and swap the replies.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    RequestHandler::getInstance()->loadData("fb-new");
    // Scores are another kind of request, so this load must neither cancel the data load nor be
    // swallowed by it.
    users.loadScores(-1, -1);
    ASSERT_TRUE(framesUntil([&] { return report_.calls > 0 && scoresReported > 0; }));
    // The slow reply is still on its way when the newer one is reported. Waiting for its worker
    // and stepping three more frames proves that it is discarded, not just late.
    waitForWorkers();
    frames(3);
    EXPECT_EQ(report_.calls, 1);
    EXPECT_EQ(report_.body, "new account");
    EXPECT_EQ(scoresReported, 1);
    // The listener refers to local variables and UsersManager outlives the test, so it is removed
    // before they go out of scope.
    users.registerOnScoresLoadedListener(nullptr);
}

TEST_F(SocialTransport, ScoresGoUpSignedAndComeBackIntoTheUsers) {
    UsersManager& users = UsersManager::getInstance();
    users.setUser("fb-a", "A", "");
    users.setFriends({"fb-b"}, {"B"}, {""});
    users.saveScore(12, 3400);
    waitForWorkers();
    const Texts saves = received(path("savescore.php"));
    ASSERT_EQ(saves.size(), 1u);
    // Scores travel as a JSON object with the level as a string key, {"12":3400}, and that text is
    // signed in the same way as a saved document.
    EXPECT_EQ(saves[0],
              "game=com.maplorix.quorvanti&facebookid=fb-a&scores={\"12\":3400}&verify=" +
                  md5(std::string("{\"12\":3400}#com.maplorix.quorvanti#fb-a#") + social_loopback::signingKey()));

    // The reply also holds an id that is neither the user nor a friend; it must not disturb the
    // others.
    server().script(path("loadscore.php"), "canned", R"({"fb-a":{"12":3400,"15":900},"fb-b":{"12":5000},"x":{}})");
    bool reported = false;
    users.registerOnScoresLoadedListener([&] { reported = true; });
    users.loadScores(-1, -1);
    ASSERT_TRUE(framesUntil([&] { return reported; }));
    // One request asks for the user and the friends together, with the user first.
    EXPECT_EQ(received(path("loadscore.php")), Texts{R"(game=com.maplorix.quorvanti&facebookids=["fb-a","fb-b"])"});
    EXPECT_EQ(users.getUser()->getHighScore(15), 900);
    // The user's level follows from the scores: of the levels 12 and 15 it is the higher one.
    EXPECT_EQ(users.getUser()->getUserLevelId(), 15);
    const std::vector<User*> board = users.getLeaderboard(12);
    ASSERT_EQ(board.size(), 2u);
    // The board is ordered by score, so 5000 of fb-b stands before the user's 3400.
    EXPECT_EQ(board[0]->getFacebookId(), "fb-b");
    users.registerOnScoresLoadedListener(nullptr);
    users.clearFriends();
}

TEST_F(SocialTransport, PicturesAreFetchedOnceSharedByAddressAndRedirectedOnlyOverHttp) {
    const std::string origin = server().origin();
    server().script("/pics/a.png", "canned", "PNG-A", 0, -1);
    server().script("/pics/moved.png", "redirect", "/pics/a.png", 0, -1);
    server().script("/pics/evil.png", "redirect", "file:///etc/hostname", 0, -1);
    // One byte above the cap is the smallest picture that has to be refused.
    server().script("/pics/huge.png", "canned", std::string(RequestHandler::MAX_PICTURE_BYTES + 1, 'x'), 0, -1);
    UsersManager& users = UsersManager::getInstance();
    // The user and fb-1 have the same address on purpose, so that one download can serve both.
    users.setUser("fb-me", "Me", origin + "/pics/a.png");
    users.setFriends({"fb-1", "fb-2", "fb-3", "fb-4", "fb-5"}, {"1", "2", "3", "4", "5"},
                     {origin + "/pics/a.png", origin + "/pics/moved.png", origin + "/pics/evil.png",
                      origin + "/pics/huge.png", "file:///etc/hostname"});
    // Counts finished rounds, not pictures: six people are asked for, and a single report ends the
    // round even though some of the downloads fail.
    int downloaded = 0;
    users.registerOnPicsDownloadedListener([&] { ++downloaded; });
    users.downloadPics();
    ASSERT_TRUE(framesUntil([&] { return downloaded == 1; }));

    // The file name is the MD5 of the address, which is how people with the same address come to
    // share a file.
    const std::string shared = dir_ / ("pics/" + md5(origin + "/pics/a.png"));
    EXPECT_EQ(users.getUser()->getFacebookPicPath(), shared);
    EXPECT_EQ(users.getFriends().at("fb-1")->getFacebookPicPath(), shared);
    EXPECT_EQ(test_support::readRaw(shared), "PNG-A");
    const std::string moved = users.getFriends().at("fb-2")->getFacebookPicPath();
    EXPECT_EQ(test_support::readRaw(moved), "PNG-A") << "an http redirect is followed";
    EXPECT_EQ(users.getFriends().at("fb-3")->getFacebookPicPath(), "") << "a redirect to a file is not";
    // A download is written under a .temp name, so a file with the final name is a complete one.
    // The name derives from the address asked for, not from the target of the redirect.
    const std::string refused = dir_ / ("pics/" + md5(origin + "/pics/evil.png"));
    EXPECT_FALSE(RequestHandler::fileExist(refused + ".temp")) << "a failed download leaves no half file";
    EXPECT_EQ(users.getFriends().at("fb-4")->getFacebookPicPath(), "") << "a picture over the cap is dropped";
    EXPECT_EQ(users.getFriends().at("fb-5")->getFacebookPicPath(), "") << "only http and https are fetched";
    // The user and fb-1 together cause one request, and the redirect of fb-2 causes the other. The
    // redirected picture has its own file, because its address differs.
    EXPECT_EQ(received("/pics/a.png").size(), 2u) << "the user's file, then the redirected one";

    // A round that finds its files on disk must still report, or the caller would wait forever.
    users.downloadPics();
    ASSERT_TRUE(framesUntil([&] { return downloaded == 2; }));
    EXPECT_EQ(received("/pics/a.png").size(), 2u) << "files on disk are not fetched again";
    users.registerOnPicsDownloadedListener(nullptr);
    users.clearFriends();
}

TEST_F(SocialTransport, StrangerPicturesComeFromTheGraphAddressAndTheFolderIsClearedWithoutFollowingLinks) {
    RequestHandler* handler = RequestHandler::getInstance();
    handler->setSocialGraphBase(server().origin());
    handler->initStangerDir(dir_ / "strangers/");
    server().script("/v2.1/s-1/picture", "canned", "S1", 0, -1);
    // The id "../x?y" has its slash and question mark encoded, so it can neither climb a folder
    // nor begin a query. The id ".." holds nothing of that sort, so its dots are encoded instead.
    server().script("/v2.1/..%2Fx%3Fy/picture", "canned", "S2", 0, -1);
    server().script("/v2.1/%2E%2E/picture", "canned", "S3", 0, -1);
    StrangersManager& strangers = StrangersManager::getInstance();
    int reported = 0;
    strangers.registerOnPicsDownloadedListener([&] { ++reported; });
    strangers.loadStrangersPicture({"s-1", "../x?y", ".."});
    ASSERT_TRUE(framesUntil([&] { return reported == 1; }));
    EXPECT_EQ(received("/v2.1/..%2Fx%3Fy/picture").size(), 1u) << "an id stays one path segment";
    EXPECT_EQ(received("/v2.1/%2E%2E/picture").size(), 1u) << "also an id that is a path step";
    EXPECT_EQ(test_support::readRaw(strangers.findStranger("..")->getStrangerPicPath()), "S3");
    const std::string file = strangers.findStranger("s-1")->getStrangerPicPath();
    // The hashed address includes the query ?type=square, while the server's scripts and records
    // are matched by the path alone.
    EXPECT_EQ(file, dir_ / ("strangers/" + md5(server().origin() + "/v2.1/s-1/picture?type=square")));
    EXPECT_EQ(test_support::readRaw(file), "S1");

    // A link inside the folder to a folder outside it: the link goes, the outside stays.
    ::mkdir((dir_ / "outside").c_str(), 0750);
    test_support::writeRaw(dir_ / "outside/keep", "kept");
    // The folder exists by now because the pictures above were stored in it. Clearing has to
    // remove the link as an entry; going through it would delete the file kept outside.
    ASSERT_EQ(::symlink((dir_ / "outside").c_str(), (dir_ / "strangers/link").c_str()), 0);
    strangers.clearStrangerPictures();
    // The remembered path is emptied along with the file, so no one is left pointing at a picture
    // that is gone.
    EXPECT_EQ(strangers.findStranger("s-1")->getStrangerPicPath(), "");
    EXPECT_FALSE(RequestHandler::fileExist(file));
    EXPECT_EQ(test_support::readRaw(dir_ / "outside/keep"), "kept");
    struct stat info {};
    // The folder itself has to exist after clearing, ready for the next download.
    EXPECT_EQ(::stat((dir_ / "strangers").c_str(), &info), 0) << "made again";
    strangers.registerOnPicsDownloadedListener(nullptr);
    // The handler is a singleton, so the graph address and the folder are put back for the tests
    // that follow.
    handler->setSocialGraphBase(RequestHandler::DEFAULT_SOCIAL_GRAPH);
    handler->initStangerDir("");
}

}  // namespace
