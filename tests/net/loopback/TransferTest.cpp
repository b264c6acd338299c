// Downloads through a temporary file that replaces the target only after its MD5 test, and the
// multipart upload that deletes its file whatever happened.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "base/util/md5.h"
#include "document/AccountSaver.h"
#include "engine/json/JsonNode.h"
#include "managers/ManagerDocs.h"
#include "net/RequestUtil.h"
#include "net/ServerConstants.h"
#include "tests/net/loopback/LoopbackEnvironment.h"
#include "tests/support/ManagerTestKit.h"
#include "tests/support/TempDir.h"

namespace {

namespace fs = std::filesystem;

// Runs one transfer at a time to its end, then compares the code, the body and the files left on
// disk. The helpers of the fixture queue a request, pump until its callback has run and return
// both callback values as a Reply. Its code starts at -1, so a callback that never came cannot
// pass for the success code 0. A download is judged by its target and the ".tmp" file beside it,
// an upload by its source file and by what the server recorded.
struct Reply {
    int code = -1;
    std::string body;
};

class TransferTest : public ::testing::Test {
protected:
    // The upload test counts exactly one request, so records of earlier tests must be gone.
    TransferTest() { loopback::server().reset(); }

    // An empty md5 means that the content is stored unchecked.
    Reply download(const std::string& url, const std::string& path, const std::string& md5) {
        Reply reply;
        bool done = false;
        RequestUtil::getInstance()->addDownloadRequest(url, path, md5, [&](const int& code, const std::string& body) {
            // The reply is filled before done is set, because done is what ends the wait.
            reply = {code, body};
            done = true;
        });
        // EXPECT and not ASSERT, since a fatal assertion cannot be used in a function that returns
        // a value. After a timeout the caller gets code -1 and its own checks fail.
        EXPECT_TRUE(loopback::pumpUntil([&] { return done; }));
        return reply;
    }
    Reply upload(const std::string& url, const std::string& path) {
        Reply reply;
        bool done = false;
        RequestUtil::getInstance()->addUploadRequest(url, path, [&](const int& code, const std::string& body) {
            reply = {code, body};
            done = true;
        });
        EXPECT_TRUE(loopback::pumpUntil([&] { return done; }));
        return reply;
    }

    // Download targets and upload sources live here; files to be served go to the server's
    // filesDir() instead.
    test_support::TempDir dir;
};

TEST_F(TransferTest, ADownloadReplacesItsTargetOnlyWhenTheMd5Holds) {
    const std::string content = "{\"table\":[1,2,3]}";
    test_support::writeRaw(loopback::server().filesDir() + "cfg/data_52.json", content);
    const std::string url = ServerConstants::getConfigDownload() + "data_52.json";
    const std::string target = dir / "gamedata";
    // Bodies are compared as text, so the order of the keys and the missing spaces count. A
    // refused download reports its address alone, without download_success and download_path.
    const std::string stored =
        R"({"download_url":")" + url + R"(","download_success":true,"download_path":")" + target + "\"}";
    const std::string refused = R"({"download_url":")" + url + "\"}";
    struct Case {
        const char* name;
        std::string md5;
        std::string body;
        std::string content;
    } cases[] = {
        {"a wrong MD5", md5("something else"), refused, "old"},
        {"an upper-case MD5 is another text", "AB" + md5(content).substr(2), refused, "old"},
        {"no MD5 to check", "", stored, content},
        {"the matching MD5", md5(content), stored, content},
    };
    for (const Case& c : cases) {
        // Put back for each case, since a case that stores its download leaves the new content
        // behind.
        test_support::writeRaw(target, "old");
        const Reply reply = download(url, target, c.md5);
        // A refused MD5 still gives code 0, because the transfer itself worked. A caller has to
        // look for download_success in the body to know whether the target was replaced.
        EXPECT_EQ(reply.code, 0) << c.name;
        EXPECT_EQ(reply.body, c.body) << c.name;
        EXPECT_EQ(test_support::readRaw(target), c.content) << c.name;
        // The temporary file is the target's path with ".tmp" added, and it must be gone after a
        // refusal as well as after a success.
        EXPECT_FALSE(fs::exists(target + ".tmp")) << c.name;
    }
}

TEST_F(TransferTest, AFailedDownloadLeavesTheOldFile) {
    const std::string target = dir / "battle_tmp";
    const std::string url = ServerConstants::getChampionshipDownload() + "77_1";
    struct Case {
        const char* name;
        std::string url;
        int code;
    } cases[] = {
        {"dropped", url, 52},
        {"unreachable", loopback::closedOrigin() + "/j1/battle/77_1", 7},
        // Only http and https: an address from a reply never reads a local file.
        {"a file address", "file:///etc/hostname", 1},
    };
    // Makes the server drop the connection for the path that the first case asks for. The second
    // case has the same path but an origin where nothing answers, hence 7 and not 52.
    loopback::server().script("/j1/battle/77_1", "drop");
    for (const Case& c : cases) {
        test_support::writeRaw(target, "old");
        const Reply reply = download(c.url, target, "");
        EXPECT_EQ(reply.code, c.code) << c.name;
        // The same body as after a refused MD5; only the code tells a failed transfer from a
        // refused one.
        EXPECT_EQ(reply.body, R"({"download_url":")" + c.url + "\"}") << c.name;
        EXPECT_EQ(test_support::readRaw(target), "old") << c.name;
        EXPECT_FALSE(fs::exists(target + ".tmp")) << c.name;
    }
    // A temporary file that cannot be made.
    const Reply reply = download(url, dir / "missing-folder/battle_tmp", "");
    // The callback runs here too, but with an empty body that does not even name the address.
    EXPECT_EQ(reply.code, 2);
    EXPECT_EQ(reply.body, "");
}

TEST_F(TransferTest, AnUploadSendsItsFourPartsAndDeletesTheFile) {
    test_support::DocumentFixture document;
    // The id travels as the third part and returns in the name of the stored file, battle/4321_1.
    saverOf<AccountSaver>()->setServerUserId(4321);
    const std::string recording = std::string("\x1f\x8b\x08\x00recording\x00\xff", 14);
    const std::string path = dir / "battle.json";
    test_support::writeRaw(path, recording);

    const Reply reply = upload(ServerConstants::getChampionshipUpload(), path);
    EXPECT_EQ(reply.code, 0);
    EXPECT_EQ(reply.body, "");  // the server's answer is not read
    // Looked at right after the callback, so the file has to be deleted by the time the caller
    // hears of the result.
    EXPECT_FALSE(fs::exists(path));

    const engine::JsonNode received = loopback::server().requests();
    ASSERT_EQ(received.size(), 1u);
    const engine::JsonNode& request = received.at(0);
    // The message after << is evaluated only when the assertion fails, so the null pointer of the
    // good case is not followed.
    ASSERT_EQ(request.find("error"), nullptr) << request.find("error")->text();
    const engine::JsonNode& parts = *request.find("parts");
    ASSERT_EQ(parts.size(), 4u);
    EXPECT_EQ(parts.at(0).find("value")->text(), "com.maplorix.quorvanti");
    EXPECT_EQ(parts.at(1).find("value")->text(), "2");
    EXPECT_EQ(parts.at(2).find("value")->text(), "4321");
    // Only the last component of the path is sent, not the folder.
    EXPECT_EQ(parts.at(3).find("filename")->text(), "battle.json");
    // The recording has zero bytes inside, so a part cut off at the first of them would give
    // another digest.
    EXPECT_EQ(parts.at(3).find("md5")->text(), md5(recording));
    // The server keeps it as a recording that the championship download reaches.
    EXPECT_EQ(test_support::readRaw(loopback::server().filesDir() + "battle/4321_1"), recording);
}

TEST_F(TransferTest, AFailedUploadDeletesTheFileToo) {
    test_support::DocumentFixture document;
    const std::string path = dir / "battle.json";
    test_support::writeRaw(path, "recording");
    const Reply reply = upload(loopback::closedOrigin() + "/commonserver/service/uploadbattle.php", path);
    EXPECT_EQ(reply.code, 7);
    // A caller cannot repeat a failed upload from the same path; it needs a copy of its own.
    EXPECT_FALSE(fs::exists(path));
    // A file that is not there: the transfer fails, nothing else happens.
    EXPECT_NE(upload(ServerConstants::getChampionshipUpload(), dir / "gone.json").code, 0);
}

}  // namespace
