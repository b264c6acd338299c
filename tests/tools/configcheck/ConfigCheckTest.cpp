/*
 * Loads small JSON documents into the shared config store, runs checkConfigStore() over a view of
 * it, and compares the report's problem lines and row counts with expected text. The fixture
 * starts each test from small_data.json; a test then loads a patch on top, and each table the
 * patch names replaces the whole table loaded before. The store belongs to a singleton, so it is
 * cleared before and after each test. The language tests pass withTexts and add text tables beside
 * the data tables that decide which ids need a text. parseIntList() is tested on its own, without
 * the store.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "ConfigCheck.h"
#include "ConfigTableView.h"
#include "config/ConfigsManager.h"
#include "config/TextDefine.h"
#include "engine/io/FileUtils.h"
#include "tests/support/Fixtures.h"

namespace {

std::string readFixture(const std::string& name) { return test_support::fixtureText("configcheck/" + name); }

// Matches any part of any line, so a case can give only the words that identify its problem.
bool mentions(const ConfigCheckReport& report, const std::string& part) {
    return std::any_of(report.problems.begin(), report.problems.end(),
                       [&](const std::string& line) { return line.find(part) != std::string::npos; });
}

// Puts one problem on each line; the tests append it to their failure messages to show the whole
// report.
std::string joined(const ConfigCheckReport& report) {
    std::string all;
    for (const std::string& line : report.problems) all += line + "\n";
    return all;
}

class ConfigCheckTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::FileUtils::getInstance().setWritablePath(::testing::TempDir());
        // Clearing before the load matters when SetUp() is called again inside a test: a table
        // filled only by an earlier patch would otherwise survive small_data.json.
        clearConfigStore();
        ASSERT_TRUE(ConfigsManager::getInstance()->loadDocument(readFixture("small_data.json")));
    }
    void TearDown() override { clearConfigStore(); }

    // ASSERT_TRUE needs a function that returns void. A failure here leaves only load(), and the
    // calling test goes on.
    static void load(const std::string& text) { ASSERT_TRUE(ConfigsManager::getInstance()->loadDocument(text)); }
    // Takes a fresh view on each call, so it reports on whatever the last load() left in the
    // store. With withTexts false the text tables go unchecked, and the data tests need no
    // language document.
    static ConfigCheckReport check(bool withTexts = false) { return checkConfigStore(viewConfigStore(), withTexts); }
};

TEST(ParseIntList, AcceptsOnlyBarSeparatedDecimalIntegers) {
    struct Case {
        const char* text;
        bool ok;
        std::vector<int> values;
    };
    // The two 32-bit limits are accepted and 2147483648, one above the upper limit, is refused. An
    // empty text is refused as well, so an empty field is not the same as an empty list, and a bar
    // needs a number on both sides.
    const Case cases[] = {
        {"1|2|3", true, {1, 2, 3}},
        {"-5", true, {-5}},
        {"0", true, {0}},
        {"-2147483648", true, {INT32_MIN}},
        {"2147483647", true, {INT32_MAX}},
        {"", false, {}},
        {"1||2", false, {}},
        {"1|", false, {}},
        {"|1", false, {}},
        {"1 |2", false, {}},
        {"12a", false, {}},
        {"-", false, {}},
        {"2147483648", false, {}},
        {"1,2", false, {}},
    };
    for (const Case& c : cases) {
        std::vector<int> values;
        EXPECT_EQ(parseIntList(c.text, values), c.ok) << c.text;
        // After a refusal the content of values is left open; callers can rely on it only when
        // parseIntList() returns true.
        if (c.ok) {
            EXPECT_EQ(values, c.values) << c.text;
        }
    }
}

TEST_F(ConfigCheckTest, ConsistentDocumentPassesAndEveryTableIsCounted) {
    const ConfigCheckReport report = check();
    EXPECT_TRUE(report.ok()) << joined(report);
    // Text tables are among getTables(), so they have a row count even though the language check
    // is off here.
    EXPECT_EQ(report.rowCounts.size(), ConfigsManager::getInstance()->getTables().size());
    const auto weapon = std::find_if(report.rowCounts.begin(), report.rowCounts.end(),
                                     [](const auto& entry) { return entry.first == "weapon"; });
    // This has to be fatal, because the next line dereferences the iterator.
    ASSERT_NE(weapon, report.rowCounts.end());
    EXPECT_EQ(weapon->second, 2u);
}

TEST_F(ConfigCheckTest, EachFaultIsReportedWithItsRow) {
    struct Case {
        const char* patch;
        const char* expected;
        // The exact number of lines the patch may cause. It is 1 unless one wrong value breaks two
        // references, as the accessory rank 2 does.
        std::size_t problems = 1;
    };
    // Row numbers count from 1. A patch replaces its whole table, so its rows keep their other
    // fields valid: the first case repeats cube 3001 in all three weapon rows, which leaves the
    // second 1100 as the only problem.
    const Case cases[] = {
        {R"({"weapon": [{"weapon_id": 1100, "cube": 3001}, {"weapon_id": 1100, "cube": 3001},
                        {"weapon_id": 1101, "cube": 3001}]})",
         "weapon row 2 (weapon_id 1100): id 1100 is used twice (first in row 1)"},
        {R"({"accessory": [{"accessory_id": 2011, "rank": 1, "atk": "8|x"}]})",
         "accessory row 1 (accessory_id 2011): \"atk\" \"8|x\" is no list of integers"},
        {R"({"accessory": [{"accessory_id": 2011, "rank": 1, "atk": "8|2|5|1"}]})",
         "holds 4 integers, expected 2 to 3"},
        {R"({"achievement": [{"id": 1, "exp1": "1|2", "exp2": "1|2|3|4|5", "exp3": "1|2|3|4|5"}]})",
         "\"exp1\" \"1|2\" holds 2 integers, expected 5"},
        {R"({"weapon": [{"weapon_id": 1100, "cube": 3999}, {"weapon_id": 1101, "cube": 3001}]})",
         "\"cube\" names 3999, but no \"cube\" row has that id"},
        // A rank needs both its parameter row and its reset price.
        {R"({"accessory": [{"accessory_id": 2011, "rank": 2}]})",
         "\"rank\" names 2, but no \"accessory_param\" row has that id", 2},
        {R"({"mission_info": [{"mission_id": 11, "normal_monster": "101|999"},
                              {"mission_id": 5001, "normal_monster": "101", "mission_type": 1}]})",
         "\"normal_monster\" names 999, but no \"zombie\" row has that id"},
        {R"({"reward_custom": [{"reward_id": 11, "item2": 777, "num2": 5}]})",
         "reward_custom row 1 (reward_id 11): \"item2\" names 777, which is no material"},
        {R"({"item": [{"item_id": 1001, "compose_item": 1500, "compose_cost": -5}]})",
         "\"compose_item\" names 1500, which is no material"},
        {R"({"skin": [{"print": 4100, "weapon_type": 11}, {"print": 4200, "weapon_type": 12}]})",
         "skin row 2 (print 4200): \"weapon_type\" names 12, which is no weapon"},
        {R"({"event_weekly_mission": [{"week": 1, "mission_type": 1, "num": "1|2|3", "reward": "11|11"}]})",
         "\"num\" has 3 steps but \"reward\" has 2"},
        {R"({"event_weekly_mission": [{"week": 1, "mission_type": 1, "num": "1", "reward": "11"},
                                      {"week": 1, "mission_type": 1, "num": "1", "reward": "11"}]})",
         "week 1 lists mission type 1 twice"},
        {R"({"mission_cube_set": []})", "branch mission type 1 has no \"mission_cube_set\" rows"},
        {R"({"weapon_starup": [{"star_num": 0}, {"star_num": 2}]})",
         "weapon_starup row 2 (star_num 2): expected id 1 here"},
        {R"({"skill": [{"skill_id": 111}]})", "weapon 11: no \"skill\" row for its first skill 110"},
        {R"({"skin": [{"print": 4100, "weapon_type": 11, "box_id": 1}]})", "weapon 11: no default skin"},
        {R"({"weapon": [{"weapon_id": 1100, "cube": 3001}, {"weapon_id": 1101, "cube": 3001, "max_star": 2}]})",
         "weapon row 2 (weapon_id 1101): \"max_star\" 2 has no \"weapon_starup\" row"},
    };
    for (const Case& c : cases) {
        // Goes back to small_data.json for each case. The framework calls SetUp() once per test,
        // so without this call the patches would pile up and the counts below would include the
        // faults of earlier cases.
        SetUp();
        load(c.patch);
        const ConfigCheckReport report = check();
        EXPECT_TRUE(mentions(report, c.expected)) << c.patch << "\n" << joined(report);
        // The count catches follow-on reports that the text match alone would let through.
        EXPECT_EQ(report.problems.size(), c.problems) << c.patch << "\n" << joined(report);
    }
}

// The counterpart of the fault cases: item2 777 is reported there with num2 5 and passes here with
// num2 0. Likewise a repeated weapon_id is a fault, while a repeated mission_type in
// mission_cube_set is not.
TEST_F(ConfigCheckTest, NoneValuesGroupedIdsAndEmptyGoodsAreNoFault) {
    // A count of 0 leaves its material unchecked; 0 in an optional reference names nothing;
    // grouped tables repeat their ids by design.
    load(R"({"reward_custom": [{"reward_id": 11, "item1": 101, "num1": 5, "item2": 777, "num2": 0}],
             "weapon_evolve": [{"weapon_id": 1101, "envolve_target": 0, "envolve_item": 0}],
             "mission_cube_set": [{"mission_type": 1, "map_cube_id": 5}, {"mission_type": 1, "map_cube_id": 5}]})");
    const ConfigCheckReport report = check();
    EXPECT_TRUE(report.ok()) << joined(report);
}

TEST_F(ConfigCheckTest, TextsMustCoverTheIdsTheGameAsksFor) {
    // Adds the text tables to the data already loaded by SetUp(). Both are needed, since the
    // weapon forms and materials that must have a text come from the data tables.
    load(readFixture("small_lang.json"));
    const ConfigCheckReport report = check(true);
    EXPECT_TRUE(mentions(report, "t_weapon: no text for id 1101 (a weapon form)")) << joined(report);
    // The space after the number ends the id. Without it, "id 11" in the next check would also
    // match the line about 1101, which is expected to be there.
    EXPECT_FALSE(mentions(report, "t_weapon: no text for id 1100 ")) << joined(report);
    EXPECT_FALSE(mentions(report, "t_weapon: no text for id 11 ")) << joined(report);
    EXPECT_TRUE(mentions(report, "t_item row 1 (item_id 1001): \"name\" is empty")) << joined(report);
    EXPECT_TRUE(mentions(report, "t_item: no text for id 101 (a material)")) << joined(report);
    EXPECT_TRUE(mentions(report, "t_text: no text for id 1000 ")) << joined(report);
    // Without the language check the same store is clean.
    EXPECT_TRUE(check(false).ok());
}

TEST_F(ConfigCheckTest, EveryGameTextIdIsRequiredOnce) {
    std::string doc = R"({"t_text": [)";
    bool first = true;
    for (int id : TextDefine::ALL) {
        // Leaves out exactly one id, so one missing text is the expected result however long
        // TextDefine::ALL grows.
        if (id == TextDefine::MINE_START) continue;
        doc += (first ? "" : ",") + std::string(R"({"id": )") + std::to_string(id) + R"(, "text": "x"})";
        first = false;
    }
    load(doc + "]}");
    const ConfigCheckReport report = check(true);
    std::vector<std::string> missing;
    // Only t_text is filled here, so the report may also hold lines about other text tables. The
    // colon picks the lines about the table as a whole; a line about a single row starts with
    // "t_text row".
    for (const std::string& line : report.problems)
        if (line.rfind("t_text:", 0) == 0) missing.push_back(line);
    // A size of 1 shows two things: every id written above was accepted, and the one left out was
    // asked for once, not once per use.
    ASSERT_EQ(missing.size(), 1u) << joined(report);
    EXPECT_NE(missing[0].find("id 10032 "), std::string::npos);
}

}  // namespace
