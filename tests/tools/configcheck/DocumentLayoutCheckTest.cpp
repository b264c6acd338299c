/*
 * Builds JSON documents in memory, passes them to checkDocumentLayout() and compares the problem
 * lines it adds to a vector. The document() helper takes the table names from ConfigsManager and
 * gives each table of the wanted kind an empty array, so a case reports only the fault in its own
 * members. problemsOf() joins the two steps for most tests; the last test calls the check directly
 * because it needs documents that lack their tables.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DocumentLayoutCheck.h"
#include "config/ConfigsManager.h"
#include "engine/io/FileUtils.h"
#include "engine/json/JsonReader.h"

namespace {

// A document naming every table of the kind with no rows, then `extra` members appended verbatim.
engine::JsonNode document(DocumentKind kind, const std::string& extra) {
    engine::FileUtils::getInstance().setWritablePath(::testing::TempDir());
    // init() comes before getTables(), whose entries supply the table names below.
    ConfigsManager::getInstance()->init();
    std::string text = "{";
    bool first = true;
    for (const auto& entry : ConfigsManager::getInstance()->getTables()) {
        const bool textTable = entry.first.rfind("t_", 0) == 0;
        // A name starting with "t_" marks a text table. Language documents get only those and data
        // documents only the others, since a table of the wrong kind is itself a fault.
        if (textTable != (kind == DocumentKind::Language)) continue;
        // A table that the case writes itself is skipped here, or it would be reported as named
        // twice. The quotes make the search match the whole name.
        if (extra.find("\"" + entry.first + "\"") != std::string::npos) continue;
        text += (first ? "\"" : ", \"") + entry.first + "\": []";
        first = false;
    }
    text += extra.empty() ? "}" : ", " + extra + "}";
    engine::JsonParseResult parsed = engine::parseJson(text, engine::JsonSyntax::Relaxed);
    // EXPECT rather than ASSERT, because ASSERT cannot be used in a function that returns a value.
    // A mistake in a case's JSON is shown together with the text built from it.
    EXPECT_TRUE(parsed.ok) << parsed.error << "\n" << text;
    return parsed.root;
}

// The name "doc.json" is only a label that the check puts at the start of its messages; no file is
// read.
std::vector<std::string> problemsOf(DocumentKind kind, const std::string& extra) {
    std::vector<std::string> problems;
    checkDocumentLayout("doc.json", kind, document(kind, extra), problems);
    return problems;
}

TEST(DocumentLayoutCheck, RowsWithTheRowClassKeysInOrderPass) {
    EXPECT_TRUE(problemsOf(DocumentKind::Data,
                           R"("battery_price": [{"price": 50, "num": 1}, {"price": 75, "num": -2}],
                              "zombie_formation": [{"formation_id": 1, "formation_time": "10|20"}],
                              "shop_purchase": [{"vip_exp": 20, "price": 1.99, "num": 100, "first_rate": 2,
                                                 "type": 1, "id": 1}])")
                    .empty());
    EXPECT_TRUE(problemsOf(DocumentKind::Language, R"("t_text": [{"text": "OK", "id": 1104}])").empty());
}

TEST(DocumentLayoutCheck, EachLayoutFaultIsReported) {
    struct Case {
        DocumentKind kind;
        const char* extra;
        const char* expected;
    };
    // The value 4294967297 is 2^32 + 1 and would become 1 if it were cut to 32 bits, so the range
    // has to be tested on the full number. Wrong keys give one line listing the keys found and
    // those expected, not one line per key.
    const Case cases[] = {
        {DocumentKind::Data, R"("battery_price": [{"num": 1, "price": 50}])",
         "doc.json \"battery_price\" row 1: has the keys [num, price], expected [price, num]"},
        {DocumentKind::Data, R"("battery_price": [{"price": 50}])", "has the keys [price], expected [price, num]"},
        {DocumentKind::Data, R"("battery_price": [{"price": 50, "num": 1, "validate": 1}])",
         "has the keys [price, num, validate]"},
        {DocumentKind::Data, R"("battery_price": [{"price": 2.5, "num": 1}])", "\"price\" should be a 32-bit integer"},
        {DocumentKind::Data, R"("battery_price": [{"price": "50", "num": 1}])", "\"price\" should be a 32-bit integer"},
        {DocumentKind::Data, R"("battery_price": [{"price": 4294967297, "num": 1}])",
         "\"price\" should be a 32-bit integer"},
        {DocumentKind::Data, R"("zombie_formation": [{"formation_id": 1, "formation_time": 10}])",
         "\"formation_time\" should be a string"},
        {DocumentKind::Data,
         R"("shop_purchase": [{"vip_exp": 20, "price": "1.99", "num": 1, "first_rate": 1, "type": 1, "id": 1}])",
         "\"price\" should be a number"},
        {DocumentKind::Data, R"("battery_price": [5])", "doc.json \"battery_price\" row 1: is no object"},
        {DocumentKind::Data, R"("battery_price": {"a": {"price": 1, "num": 1}})", "\"battery_price\": is no array"},
        {DocumentKind::Data, R"("weapons": [])", "doc.json \"weapons\": names no table, so it is ignored"},
        {DocumentKind::Data, R"("battery_price": [], "battery_price": [])", "the table is named twice"},
        {DocumentKind::Data, R"("t_text": [])", "\"t_text\": a text table in the data document"},
        {DocumentKind::Language, R"("skin": [])", "\"skin\": a data table in a language document"},
    };
    for (const Case& c : cases) {
        const std::vector<std::string> problems = problemsOf(c.kind, c.extra);
        // Fatal because problems[0] is read next. It also fails when one fault causes a second
        // report.
        ASSERT_EQ(problems.size(), 1u) << c.extra << "\n" << (problems.empty() ? "" : problems[0]);
        EXPECT_NE(problems[0].find(c.expected), std::string::npos) << c.extra << "\n" << problems[0];
    }
}

TEST(DocumentLayoutCheck, MissingTablesAndAnArrayRootAreReported) {
    std::vector<std::string> problems;
    engine::JsonParseResult parsed = engine::parseJson(R"({"t_text": []})");
    checkDocumentLayout("fr.json", DocumentKind::Language, parsed.root, problems);
    // Only t_text is named, so each of the other 19 text tables gives a line.
    EXPECT_EQ(problems.size(), 19u);
    EXPECT_EQ(problems[0], "fr.json: does not name the table \"t_accessory\"");

    // The vector is used again, so it is emptied to count only the lines of the second call.
    problems.clear();
    checkDocumentLayout("data.json", DocumentKind::Data, engine::parseJson("[]").root, problems);
    // With an array as root the check stops after one line instead of listing every data table as
    // missing.
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0], "data.json: the root is no object, so no table is loaded");
}

}  // namespace
