// Languages, the stored choice, the system language, the text lookups and the placeholder rule.

#include <gtest/gtest.h>

#include <string>

#include "base/util/TextSource.h"
#include "config/ConfigsManager.h"
#include "config/TextDefine.h"
#include "config/WeaponConfig.h"
#include "engine/io/FileUtils.h"
#include "engine/io/UserSettings.h"
#include "managers/StringManager.h"
#include "tests/support/TempDir.h"

namespace {

// Points the process-wide StringManager at a fixture package and a temporary writable directory,
// then checks its answers as the language changes. SetUp empties the config tables, installs hooks
// that count restarts and supply a system language code, drops the stored choice and calls init(),
// so the fixture's tests begin in English. From there setLanguage() drives storing, loading and
// the cover restart, and the lookups read the loaded tables. The manager, settings and tables
// outlive a test, so what one test leaves behind reaches the next unless it is cleared here.
class StringManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(dir.path().empty());
        engine::FileUtils::getInstance().setWritablePath(dir.path());
        engine::FileUtils::getInstance().setPackageDirectory(std::string(QV_FIXTURES_DIR) + "/managers");
        ConfigsManager::getInstance()->init();
        clearTables();
        strings = StringManager::getInstance();
        // Two tests install a reloader that captures a local counter by reference and leave it in
        // place, so it is dropped here before a language change can call it.
        strings->setLanguageReloader(nullptr);
        strings->setCoverSceneRestart([this] { ++restarts; });
        strings->setSystemLanguageProvider([this] { return systemCode; });
        // Must come before init(), which prefers the stored choice; with the key gone it falls
        // back to systemCode, here "en".
        settings().remove(StringManager::KEY_LANGUAGE);
        strings->init();
    }
    void TearDown() override {
        // Both lambdas capture this fixture, while the manager outlives it, so they are removed
        // before the fixture is destroyed.
        strings->setCoverSceneRestart(nullptr);
        strings->setSystemLanguageProvider(nullptr);
        clearTables();
        engine::FileUtils::getInstance().reset();
    }

    static engine::UserSettings& settings() { return engine::UserSettings::getInstance(); }
    static void clearTables() {
        for (const auto& [name, table] : ConfigsManager::getInstance()->getTables())
            table->init(engine::JsonNode::array());
    }

    test_support::TempDir dir;
    StringManager* strings = nullptr;
    std::string systemCode = "en";
    int restarts = 0;
};

}  // namespace

// Runs each code through both steps, code to engine number to game language. FR-ca and zh_TW show
// that neither letter case nor the region separator matters; unsupported languages and the empty
// code become English.
TEST(StringManagerLanguages, SystemLanguagesMapToTheGameLanguages) {
    const struct {
        const char* code;
        GameLanguage expected;
    } cases[] = {
        {"en", GameLanguage::English},    {"zh-Hans", GameLanguage::Chinese}, {"zh_TW", GameLanguage::Chinese},
        {"fr", GameLanguage::French},     {"FR-ca", GameLanguage::French},    {"it", GameLanguage::English},
        {"de", GameLanguage::German},     {"es", GameLanguage::English},      {"nl", GameLanguage::English},
        {"ru", GameLanguage::Russian},    {"ko", GameLanguage::Korean},       {"ja", GameLanguage::Japanese},
        {"pt-BR", GameLanguage::English}, {"", GameLanguage::English},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(StringManager::languageOfEngineNumber(StringManager::engineNumberOfCode(c.code)), c.expected);
    }
    // Indexed by number + 1: engine number 4 reads entry 5, which is 3, the value of German.
    // Numbers 3, 5 and 6 give 0, as do -1 and 10 at the ends.
    const int byNumber[] = {0, 0, 4, 2, 0, 3, 0, 0, 6, 1, 5, 0};  // numbers -1 to 10
    for (int number = -1; number < 11; ++number)
        EXPECT_EQ(static_cast<int>(StringManager::languageOfEngineNumber(number)), byNumber[number + 1]) << number;
}

TEST(StringManagerLanguages, NamesCodesAndCount) {
    StringManager* strings = StringManager::getInstance();
    EXPECT_EQ(strings->getSize(), 7);
    EXPECT_EQ(strings->getLanguageName(GameLanguage::English), "ENGLISH");
    EXPECT_EQ(strings->getLanguageName(GameLanguage::Russian), "P\xD1\x83\xD1\x81\xD1\x81\xD0\xBA\xD0\xB8\xD0\xB9");
    EXPECT_EQ(strings->getLanguageName(GameLanguage::Chinese), "中文(繁體)");
    EXPECT_EQ(strings->getLanguageName(static_cast<GameLanguage>(7)), "");
    EXPECT_EQ(strings->getLanguageName(static_cast<GameLanguage>(-1)), "");
}

// No language has the value 9, so init() ignores that stored number and takes ru from the system.
// With a valid 3 stored, ja has no effect.
TEST_F(StringManagerTest, TheStoredChoiceWinsOverTheSystemLanguage) {
    const struct {
        int stored;  // -1: nothing stored
        const char* system;
        GameLanguage expected;
        const char* path;
    } cases[] = {
        {-1, "it", GameLanguage::English, "data/data_en.json"},
        {-1, "zh-Hant", GameLanguage::Chinese, "data/data_ch.json"},
        {3, "ja", GameLanguage::German, "data/data_de.json"},
        {1, "en", GameLanguage::Korean, "data/data_ko.json"},
        {9, "ru", GameLanguage::Russian, "data/data_ru.json"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        if (c.stored == -1)
            settings().remove(StringManager::KEY_LANGUAGE);
        else
            settings().setInt(StringManager::KEY_LANGUAGE, c.stored);
        systemCode = c.system;
        strings->init();
        EXPECT_EQ(strings->getCurrentLanguage(), c.expected);
        EXPECT_EQ(strings->getLanguageFilePath(), c.path);
        // Skips the ten characters of "data/data_" and takes two, so "data/data_ko.json" gives
        // "ko".
        EXPECT_EQ(strings->getCurrentLanguagePath(), std::string(c.path).substr(10, 2));
    }
}

// SetUp already left English current, so the first call is no change, and 12 is outside the valid
// 0 to 6. Neither may store, reload or restart.
TEST_F(StringManagerTest, ChoosingTheCurrentLanguageChangesNothing) {
    int reloads = 0;
    strings->setLanguageReloader([&] { ++reloads; });
    strings->setLanguage(GameLanguage::English);
    strings->setLanguage(static_cast<GameLanguage>(12));
    EXPECT_FALSE(settings().has(StringManager::KEY_LANGUAGE));
    EXPECT_EQ(reloads, 0);
    EXPECT_EQ(restarts, 0);
    EXPECT_EQ(strings->getCurrentLanguage(), GameLanguage::English);
}

TEST_F(StringManagerTest, ANewLanguageIsStoredReloadedAndRestartsAtTheCover) {
    ASSERT_TRUE(ConfigsManager::getInstance()->loadDocument(R"({"weapon":[{"weapon_id":1100}]})"));
    strings->setLanguage(GameLanguage::German);  // no German document: the texts stay
    EXPECT_EQ(settings().getInt(StringManager::KEY_LANGUAGE, -1), 3);
    EXPECT_EQ(restarts, 1);
    strings->setLanguage(GameLanguage::English);
    EXPECT_EQ(strings->getString(TextDefine::PRESS_TO_START), "Press to start");
    EXPECT_EQ(strings->getVipDetail(1), "Reach # VIP exp for VIP #");

    strings->setLanguage(GameLanguage::French);
    EXPECT_EQ(settings().getInt(StringManager::KEY_LANGUAGE, -1), 2);
    EXPECT_EQ(restarts, 3);
    EXPECT_EQ(strings->getString(TextDefine::PRESS_TO_START), "Touchez pour commencer");
    // The French strings replace the English ones as a whole, so this id reads empty instead of
    // falling back to "OK"; the VIP text and the weapon row loaded at the start are still there.
    EXPECT_EQ(strings->getString(TextDefine::OK), "");
    EXPECT_EQ(strings->getVipDetail(1), "Reach # VIP exp for VIP #");
    EXPECT_EQ(WeaponConfig::getConfig()->rows.size(), 1u);
    EXPECT_EQ(strings->getSkillName(110), "Frappe aérienne");

    int reloads = 0;
    strings->setLanguageReloader([&] { ++reloads; });
    strings->setLanguage(GameLanguage::Japanese);
    EXPECT_EQ(reloads, 1);
    EXPECT_EQ(strings->getSkillName(110), "Frappe aérienne");
}

TEST_F(StringManagerTest, LookupsTakeTheFirstRowAndFillTheFirstPlaceholder) {
    // English is current after SetUp, and choosing the current language loads nothing, so the test
    // goes through French to make the second call load the English texts.
    strings->setLanguage(GameLanguage::French);
    strings->setLanguage(GameLanguage::English);
    EXPECT_EQ(strings->getString(TextDefine::OK), "OK");
    EXPECT_EQ(strings->getString(999999), "");
    // Of two placeholders the first takes the value and the second stays; texts looked up without
    // a value, such as the mission name, keep theirs.
    EXPECT_EQ(strings->getSkillDesc(110, 40), "Deals 40 damage, then # more");
    EXPECT_EQ(strings->getSkillDesc(120, 40), "Blocks the road");
    EXPECT_EQ(strings->getSkillDesc(130, 40), "");
    EXPECT_EQ(strings->getAchievementDes(1, -5), "Kill -5 zombies");
    EXPECT_EQ(strings->getAchievementName(1), "Hunter");
    EXPECT_EQ(strings->getMissionName(0), "Stage #");
    EXPECT_EQ(strings->getMailContent(2), "You placed #");
    EXPECT_EQ(strings->getMailFrom(2), "HQ");
    EXPECT_EQ(strings->getMailName(2), "Reward");
    EXPECT_EQ(strings->getSkinName(4001), "Desert");
    EXPECT_EQ(strings->getWeeklyMissionDesc(3), "Sign in # days");
    EXPECT_EQ(strings->getWeeklyMissionName(1), "");
}

// TextSource gets no setup here: a change made through the manager alone must show in its static
// getters.
TEST_F(StringManagerTest, LabelsReadTheLanguageAndTextsOfTheStringManager) {
    strings->setLanguage(GameLanguage::French);
    EXPECT_EQ(TextSource::getCurrentLanguage(), static_cast<int>(GameLanguage::French));
    EXPECT_EQ(TextSource::getString(TextDefine::PRESS_TO_START), "Touchez pour commencer");
    strings->setLanguage(GameLanguage::English);
    EXPECT_EQ(TextSource::getCurrentLanguage(), static_cast<int>(GameLanguage::English));
    EXPECT_EQ(TextSource::getString(TextDefine::OK), "OK");
}

TEST(StringManagerReplace, ReplacesFromTheStartAtMostCountTimes) {
    // The search starts over at the front after each replacement and so sees inserted text again:
    // "a#" with value "##" and count 2 becomes "a##", then "a###". An empty pattern or count 0
    // leaves the text as it was.
    const struct {
        const char* text;
        const char* value;
        const char* pattern;
        int count;
        const char* expected;
    } cases[] = {
        {"a#b#c", "1", "#", 5, "a1b1c"}, {"a#b#c", "1", "#", 1, "a1b#c"}, {"a#b", "1", "#", 0, "a#b"},
        {"abc", "1", "#", 3, "abc"},     {"a#", "##", "#", 2, "a###"},    {"#1 and #2", "x", "#2", 1, "#1 and x"},
        {"a#b", "1", "", 3, "a#b"},      {"", "1", "#", 1, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // The value comes before the pattern in the arguments; swapped, both are still strings and
        // would compile.
        EXPECT_EQ(StringManager::replace(c.text, c.value, c.pattern, c.count), c.expected);
    }
}
