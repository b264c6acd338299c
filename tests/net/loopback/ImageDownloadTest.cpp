// Poster and image downloads against the loopback server: names from URLs, the content test by
// the MD5 that names the file, and names that could reach outside their file.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "base/util/FileHelper.h"
#include "base/util/md5.h"
#include "engine/io/FileUtils.h"
#include "net/CommonServerService.h"
#include "net/ServerConstants.h"
#include "tests/net/loopback/ServiceTestKit.h"
#include "tests/support/TempDir.h"

namespace {

namespace fs = std::filesystem;

// The name is what follows the last slash, and empty without one. The digest is the name up to its
// last dot, so "a.b.png" gives "a.b" and "readme" stays whole. An image needs 32 lowercase hex
// digits before the extension: one uppercase digit fails, and so does ".png.exe", whose digest
// part still ends in ".png".
TEST(ImageNamesTest, NamesAndDigestsComeFromTheUrl) {
    struct Case {
        const char* url;
        const char* name;
        const char* md5;
        bool image;
    } cases[] = {
        {"http://h/p/0123456789abcdef0123456789abcdef.png", "0123456789abcdef0123456789abcdef.png",
         "0123456789abcdef0123456789abcdef", true},
        {"http://h/0123456789abcdef0123456789abcdef.jpg", "0123456789abcdef0123456789abcdef.jpg",
         "0123456789abcdef0123456789abcdef", true},
        {"http://h/p/", "", "", false},
        {"no-slash.png", "", "", false},
        {"http://h/a.b.png", "a.b.png", "a.b", false},
        {"http://h/readme", "readme", "readme", false},
        {"http://h/0123456789ABCDEF0123456789abcdef.png", "0123456789ABCDEF0123456789abcdef.png",
         "0123456789ABCDEF0123456789abcdef", false},
        {"http://h/0123456789abcdef0123456789abcdef.png.exe", "0123456789abcdef0123456789abcdef.png.exe",
         "0123456789abcdef0123456789abcdef.png", false},
        {"http://h/..", "..", ".", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        EXPECT_EQ(CommonServerService::getFileNameByUrl(c.url), c.name);
        // Works on the expected name, not on the result above, so a fault in one step does not
        // show up as a failure of the next.
        EXPECT_EQ(CommonServerService::getMd5ByFileName(c.name), c.md5);
        EXPECT_EQ(CommonServerService::isImageFileName(c.name), c.image);
    }
}

// Gives each test an empty writable directory of its own. The path is process-wide state, so it is
// put back for the tests that follow.
class ImageDownloadTest : public ::testing::Test {
protected:
    ImageDownloadTest() {
        loopback::server().reset();
        // Has to be read before the next line replaces it.
        previous_ = FileHelper::getWritablePath();
        engine::FileUtils::getInstance().setWritablePath(writable_.path());
    }
    // The body runs before the members are destroyed, so the path no longer names writable_ when
    // that directory object goes.
    ~ImageDownloadTest() override { engine::FileUtils::getInstance().setWritablePath(previous_); }
    // Publishes the content under the name on the file host and returns its URL.
    static std::string publish(const std::string& name, const std::string& content) {
        test_support::writeRaw(loopback::server().filesDir() + "cfg/" + name, content);
        return ServerConstants::getConfigDownload() + name;
    }
    // Waits until count image GETs reached the server and every transfer is done with its file.
    void waitForDownloads(size_t count) {
        // This wait has to come first. Before a download has started there is no .tmp file either,
        // so the second wait alone could pass at once with nothing fetched.
        ASSERT_TRUE(loopback::pumpUntil([&] {
            size_t gets = 0;
            const engine::JsonNode received = loopback::server().requests();
            // Adds 1 for a GET and 0 otherwise, which keeps the POST that asks for the poster list
            // out of the count.
            for (size_t i = 0; i < received.size(); ++i) gets += received.at(i).find("method")->text() == "GET";
            // More GETs than expected end the wait too; a test that needs the exact number counts
            // again afterwards.
            return gets >= count;
        }));
        // A transfer keeps its NAME.tmp from before its GET until the file is kept or thrown away.
        ASSERT_TRUE(loopback::pumpUntil([&] {
            for (const auto& entry : fs::directory_iterator(writable_.path()))
                if (entry.path().extension() == ".tmp") return false;
            return true;
        }));
    }

    test_support::TempDir writable_;
    std::string previous_;
};

// Of the four list entries, two have well-formed image names and are fetched. One of these holds
// other bytes than its name promises and is thrown away after the transfer. The bare directory URL
// yields an empty name and notes.txt is no image name, so neither is requested.
TEST_F(ImageDownloadTest, PostersAreStoredOnlyWhenTheirContentMatchesTheirName) {
    const std::string good = "poster image bytes";
    // The digest of the content is the name, which is what makes this poster pass the content
    // test.
    const std::string goodName = md5(good) + ".png";
    // The digest belongs to another text than the "forged" published below, so the name is well
    // formed and the mismatch shows only once the bytes have arrived.
    const std::string forgedName = md5("something else") + ".jpg";
    const std::string list = "[{\"url\":\"" + publish(goodName, good) + "\",\"usertype\":1},{\"url\":\"" +
                             publish(forgedName, "forged") + "\"},{\"url\":\"" + ServerConstants::getConfigDownload() +
                             "\"},{\"url\":\"" + publish("notes.txt", "x") + "\"}]";
    loopback::server().script(service_kit::kService + "loadposter.php", "canned", list);
    CommonServerService::getInstance()->requestLoadPoster();
    waitForDownloads(2);
    EXPECT_EQ(test_support::readRaw(writable_ / goodName), good);
    EXPECT_FALSE(fs::exists(writable_ / forgedName));
    EXPECT_FALSE(fs::exists(writable_ / "notes.txt"));
    // Only the two well-named images were fetched.
    size_t gets = 0;
    const engine::JsonNode received = loopback::server().requests();
    for (size_t i = 0; i < received.size(); ++i) gets += received.at(i).find("method")->text() == "GET";
    EXPECT_EQ(gets, 2u);
    // Nothing in the writable directory but the one image.
    size_t files = 0;
    // Also catches a leftover under an unexpected name, which the checks by name above would miss.
    for (const auto& entry : fs::directory_iterator(writable_.path())) files += entry.is_regular_file();
    EXPECT_EQ(files, 1u);
}

// The list is not scripted here: the server builds it from its poster directory, so the file has
// to be in place before the request.
TEST_F(ImageDownloadTest, TheServersPosterListIsFetched) {
    // The hex escape ends after 89 because P is no hex digit. The byte lies outside ASCII, so
    // digest, transfer and storage must all keep raw bytes.
    const std::string image = "\x89PNG the server's poster";
    const std::string name = md5(image) + ".png";
    fs::create_directories(loopback::server().filesDir() + "poster");
    test_support::writeRaw(loopback::server().filesDir() + "poster/" + name, image);
    CommonServerService::getInstance()->requestLoadPoster();
    waitForDownloads(1);
    // Removed before the comparison, because the server and its directory outlive this test. A
    // failed wait returns from the helper alone, so this line runs in that case too.
    fs::remove(loopback::server().filesDir() + "poster/" + name);
    EXPECT_EQ(test_support::readRaw(writable_ / name), image);
}

// Both URLs give an empty file name, and the call reports the refusal through its return value.
TEST_F(ImageDownloadTest, AUrlEndingInASlashIsNotDownloaded) {
    EXPECT_FALSE(CommonServerService::getInstance()->downloadImage(ServerConstants::getConfigDownload()));
    EXPECT_FALSE(CommonServerService::getInstance()->downloadImage("no slash at all"));
    service_kit::barrier();
    // An empty name joined to the writable path would name the directory itself, so it must still
    // be a directory.
    EXPECT_TRUE(fs::is_directory(writable_.path()));
}

}  // namespace
