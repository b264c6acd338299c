// The configuration update against the loopback server: the first install of the packaged
// document, a newer version downloaded and adopted, every fallback, incomplete documents refused
// and the callback exactly once.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "base/util/md5.h"
#include "config/BatteryPriceConfig.h"
#include "config/ConfigsManager.h"
#include "engine/io/FileUtils.h"
#include "engine/io/UserSettings.h"
#include "engine/json/JsonWriter.h"
#include "net/GameCfgService.h"
#include "tests/net/loopback/ServiceTestKit.h"
#include "tests/support/Fixtures.h"
#include "tests/support/ManagerTestKit.h"
#include "tests/support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using service_kit::kService;

// Serves both as the key for reading back recorded requests and as the path whose answer a test
// scripts.
const std::string kConfigPath = kService + "config.php";

// A document naming every data table; the price of battery purchase 1 tells which copy loaded.
std::string configDocument(int marker, const char* missingTable = nullptr) {
    // The table names come from the manager rather than a list kept here, so the document follows
    // whatever tables the manager registers.
    ConfigsManager::getInstance()->init();
    engine::JsonNode root = engine::JsonNode::object();
    for (const auto& [name, table] : ConfigsManager::getInstance()->getTables()) {
        (void)table;
        // rfind with position 0 is a prefix test, so names beginning with t_ stay out of the
        // document. A missingTable that equals a name drops just that table, which makes the text
        // valid JSON but incomplete.
        if (name.rfind("t_", 0) == 0 || (missingTable != nullptr && name == missingTable)) continue;
        root.add(name, engine::JsonNode::array());
    }
    engine::JsonNode row = engine::JsonNode::object();
    row.add("num", engine::JsonNode::integer(1));
    row.add("price", engine::JsonNode::integer(marker));
    engine::JsonNode rows = engine::JsonNode::array();
    rows.append(row);
    // Uses set because the loop may already have put an empty array under this name.
    // configDocument(52) thus ends with one battery_price row, num 1 and price 52.
    root.set("battery_price", rows);
    return engine::writeJson(root);
}

// Returns -1 when the table has no row 1, which is the state after init with an empty array. That
// keeps "nothing was loaded" distinct from any marker the tests use.
int loadedMarker() {
    const BatteryPriceConfigItem* row = BatteryPriceConfig::getConfig()->getItemByConfigId(1);
    return row != nullptr ? row->getPrice() : -1;
}

class GameCfgServiceTest : public ::testing::Test {
protected:
    GameCfgServiceTest() {
        loopback::server().reset();
        std::error_code ignored;
        // The error_code overload does not throw, so a folder that cannot be removed does not
        // abort the fixture here.
        fs::remove_all(loopback::server().filesDir() + "cfg", ignored);
        fs::create_directories(loopback::server().filesDir() + "cfg");
        // Must be read before the next line overwrites it; the destructor puts it back, because
        // FileUtils is shared by the whole process.
        previousPackage_ = engine::FileUtils::getInstance().getPackageDirectory();
        engine::FileUtils::getInstance().setPackageDirectory(package_.path());
        engine::FileUtils::getInstance().setWritablePath(writable_.path());
        fs::create_directories(package_ / "data");
        writePackage(configDocument(51));
        // The service is a single shared instance and one test raises and lowers this version, so
        // each test sets it back before init.
        service->setPackagedVersion(GameCfgService::PACKAGED_VERSION);
        service->init();
        // Rows loaded by an earlier test would otherwise still be in the shared table and could
        // pass for a successful load.
        BatteryPriceConfig::getConfig()->init(engine::JsonNode::array());
    }
    ~GameCfgServiceTest() override {
        engine::FileUtils::getInstance().setPackageDirectory(previousPackage_);
        BatteryPriceConfig::getConfig()->init(engine::JsonNode::array());
    }

    void writePackage(const std::string& text) { test_support::writeRaw(package_ / "data/data.json", text); }
    // Publishes a configuration file on the server's file host for that version.
    void publish(int version, const std::string& name, const std::string& text) {
        test_support::writeRaw(loopback::server().filesDir() + "cfg/" + name, text);
        test_support::writeRaw(loopback::server().filesDir() + "cfg/dataversion", std::to_string(version));
    }
    // Runs updateCfg until its callback and checks that no second one follows.
    void update() {
        // Starts from zero on every call, since a test may call update several times and the wait
        // below ends at the first callback.
        callbacks = 0;
        service->updateCfg([this] { ++callbacks; });
        // A failed ASSERT leaves only this helper, not the calling test, so the test's own checks
        // still run after a timeout.
        ASSERT_TRUE(loopback::pumpUntil([this] { return callbacks > 0; }));
        // The count is checked only after the barrier, so that a repeated callback has a chance to
        // show up as 2.
        service_kit::barrier();
        EXPECT_EQ(callbacks, 1);
        EXPECT_FALSE(service->isDownloading());
    }
    engine::UserSettings& settings() { return engine::UserSettings::getInstance(); }
    std::string writableCopy() { return test_support::readRaw(writable_ / "gamedata"); }
    // The state after a first start: the packaged copy installed as version 51.
    void installPackage() {
        update();
        ASSERT_EQ(settings().getInt("dataversion"), 51);
        // Clears the request made by the install, so that posts(...)[0] in a test is the request
        // of its own update.
        loopback::server().reset();
    }

    // Members are initialised before the constructor body runs, so both directories and the
    // service pointer are ready when it uses them.
    test_support::TempDir package_;
    test_support::TempDir writable_;
    std::string previousPackage_;
    GameCfgService* service = GameCfgService::getInstance();
    int callbacks = 0;
};

TEST_F(GameCfgServiceTest, AFirstStartInstallsThePackageAndAsksWithItsVersion) {
    EXPECT_EQ(service->getDataVersion(), 1);
    update();
    const std::string packaged = configDocument(51);
    EXPECT_EQ(writableCopy(), packaged);
    EXPECT_EQ(settings().getInt("dataversion"), 51);
    // The stored md5 is that of the exact document text, so a copy rewritten with different
    // formatting would fail here.
    EXPECT_EQ(settings().getString("datamd5"), md5(packaged));
    const auto asked = service_kit::posts(kConfigPath);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(service_kit::keys(asked[0]), (std::vector<std::string>{"game", "dataversion"}));
    // The request carries 51 and not the 1 seen before the update, so the package is installed
    // before the server is asked.
    EXPECT_EQ(service_kit::value(asked[0], "dataversion"), "51");
    EXPECT_EQ(loadedMarker(), 51);
}

TEST_F(GameCfgServiceTest, ANewerVersionIsDownloadedCheckedLoadedAndAdopted) {
    installPackage();
    const std::string v52 = configDocument(52);
    publish(52, "v52.json", v52);
    update();
    EXPECT_EQ(loadedMarker(), 52);
    EXPECT_EQ(settings().getInt("dataversion"), 52);
    EXPECT_EQ(settings().getString("datamd5"), md5(v52));
    EXPECT_EQ(writableCopy(), v52);
    EXPECT_FALSE(fs::exists(writable_ / "gamedata.tmp"));
    EXPECT_FALSE(fs::exists(writable_ / "gamedata.tmp.tmp"));

    // The next start finds the same version on the server: nothing to download.
    loopback::server().reset();
    update();
    EXPECT_TRUE(service_kit::posts(kConfigPath).size() == 1u);
    EXPECT_EQ(service_kit::value(service_kit::posts(kConfigPath)[0], "dataversion"), "52");
    EXPECT_EQ(loadedMarker(), 52);
}

TEST_F(GameCfgServiceTest, EveryFailureFallsBackToTheWritableCopy) {
    const std::string v52 = configDocument(52);
    // Carries marker 52 although weapon is missing, so loading it by mistake would show as 52
    // instead of 51.
    const std::string incomplete = configDocument(52, "weapon");
    // Builds a config.php answer with one element: listing("v5.json", "ab") gives
    // {"dataversion":52,"datalist":[{"file":"v5.json","md5":"ab"}]}.
    auto listing = [](const std::string& file, const std::string& md5Text) {
        return R"({"dataversion":52,"datalist":[{"file":")" + file + R"(","md5":")" + md5Text + "\"}]}";
    };
    // An empty configMode or downloadMode means no script is set for that request, and the server
    // answers it in its normal way.
    struct Case {
        const char* name;
        std::string file;  // published as version 52
        std::string content;
        std::string configMode;  // script of config.php
        std::string configBody;
        std::string downloadMode;  // script of the file download
    } cases[] = {
        {"config.php dropped", "v52.json", v52, "drop", "", ""},
        {"config.php answers an HTML page", "v52.json", v52, "invalid", "", ""},
        {"no element names version 52", "v5.json", v52, "canned", listing("v5.json", md5(v52)), ""},
        {"an element without its md5", "v52.json", v52, "canned", listing("v52.json", ""), ""},
        {"the md5 of the writable copy", "v52.json", v52, "canned", listing("v52.json", md5(configDocument(51))), ""},
        {"the download is dropped", "v52.json", v52, "", "", "drop"},
        {"the download is a 404 page", "v52.json", v52, "", "", "404"},
        {"the file does not match its md5", "v52.json", v52, "canned", listing("v52.json", md5("other")), ""},
        {"a valid document that lacks a table", "v52.json", incomplete, "", "", ""},
        {"a document that is no JSON", "v52.json", "{\"battery_price\":[", "", "", ""},
    };
    // Installed once for all cases, so each case must leave the copy, version and md5 untouched
    // for the next one; the checks at the end of the loop confirm it.
    installPackage();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        loopback::server().reset();
        // Without this, v52.json from an earlier case would still be on the host when a later case
        // publishes only v5.json.
        fs::remove_all(loopback::server().filesDir() + "cfg");
        fs::create_directories(loopback::server().filesDir() + "cfg");
        publish(52, c.file, c.content);
        if (!c.configMode.empty()) loopback::server().script(kConfigPath, c.configMode, c.configBody);
        if (!c.downloadMode.empty()) loopback::server().script("/zombie/cfg/" + c.file, c.downloadMode);
        // Emptied so that 51 proves this update loaded the copy again, rather than finding rows
        // left by the previous case.
        BatteryPriceConfig::getConfig()->init(engine::JsonNode::array());
        update();
        EXPECT_EQ(loadedMarker(), 51);
        EXPECT_EQ(writableCopy(), configDocument(51));
        EXPECT_EQ(settings().getInt("dataversion"), 51);
        EXPECT_EQ(settings().getString("datamd5"), md5(configDocument(51)));
        EXPECT_FALSE(fs::exists(writable_ / "gamedata.tmp"));
    }
}

TEST_F(GameCfgServiceTest, AFileWhoseNameHoldsTheVersionMatches) {
    installPackage();
    const std::string v52 = configDocument(52);
    // Here the version sits inside a longer name, while v5.json in the fallback cases does not
    // contain 52 and is refused.
    publish(52, "cfg_v52.json", v52);
    update();
    EXPECT_EQ(loadedMarker(), 52);
    EXPECT_EQ(settings().getInt("dataversion"), 52);
}

TEST_F(GameCfgServiceTest, ABrokenWritableCopyFallsBackToThePackage) {
    installPackage();
    // The incomplete copy has marker 60, so accepting it would be told apart from the package's
    // 51.
    struct Case {
        const char* name;
        std::string writable;
    } cases[] = {{"not JSON", "{{{"}, {"incomplete", configDocument(60, "stage_info")}, {"missing", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // An empty text stands for the missing case: the file is removed, not written with no
        // content.
        if (c.writable.empty())
            fs::remove(writable_ / "gamedata");
        else
            test_support::writeRaw(writable_ / "gamedata", c.writable);
        BatteryPriceConfig::getConfig()->init(engine::JsonNode::array());
        update();
        EXPECT_EQ(loadedMarker(), 51);
    }
}

TEST_F(GameCfgServiceTest, WhenNoCopyIsCompleteTheGameGoesOnWithThePackage) {
    // The package lacks weapon, yet marker 51 is expected: its battery_price rows are loaded even
    // though the document is incomplete.
    writePackage(configDocument(51, "weapon"));
    update();  // the install itself takes the package as it is
    EXPECT_EQ(loadedMarker(), 51);
    // Nothing loads at all: the callback still comes.
    writePackage("not a document");
    // Both copies have to be unreadable, since either one could otherwise supply the row and hide
    // the case.
    test_support::writeRaw(writable_ / "gamedata", "not a document either");
    BatteryPriceConfig::getConfig()->init(engine::JsonNode::array());
    update();
    EXPECT_EQ(loadedMarker(), -1);
}

TEST_F(GameCfgServiceTest, AnApplicationUpdateWithANewerPackageIsInstalled) {
    installPackage();
    publish(52, "v52.json", configDocument(52));
    update();
    ASSERT_EQ(settings().getInt("dataversion"), 52);
    // The update ships version 53 in the package.
    writePackage(configDocument(53));
    // 53 is above the stored 52, which makes the package the newer copy; the host still publishes
    // 52.
    service->setPackagedVersion(53);
    loopback::server().reset();
    update();
    EXPECT_EQ(loadedMarker(), 53);
    EXPECT_EQ(settings().getInt("dataversion"), 53);
    // Sending 53 shows that the newer package was adopted before the request went out.
    EXPECT_EQ(service_kit::value(service_kit::posts(kConfigPath)[0], "dataversion"), "53");
    // A package older than the stored copy never replaces it.
    writePackage(configDocument(50));
    // With 50 against a stored 53 the package must be passed over; a marker of 50 would mean it
    // had been loaded.
    service->setPackagedVersion(50);
    update();
    EXPECT_EQ(loadedMarker(), 53);
}

}  // namespace
