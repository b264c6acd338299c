// The table template: replacing, merging, writing and looking up rows by config id.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/SkinConfig.h"
#include "config/WeaponConfig.h"
#include "engine/json/JsonReader.h"

namespace {

// Uses a non-fatal check because gtest allows ASSERT only in functions that return void.
engine::JsonNode parse(const std::string& text) {
    const engine::JsonParseResult result = engine::parseJson(text);
    EXPECT_TRUE(result.ok) << text;
    return result.root;
}

// The rows of the skin table as (print, price) pairs in table order.
std::vector<std::pair<int, int>> skins() {
    std::vector<std::pair<int, int>> out;
    for (const SkinConfigItem* row : SkinConfig::getConfig()->rows)
        out.emplace_back(row->getConfigId(), row->getPrice());
    return out;
}

using Rows = std::vector<std::pair<int, int>>;

// The skin table is a singleton that outlives each test, so it is emptied before and after;
// otherwise the first test, which expects no rows, would depend on the test order.
class ConfigTableTest : public ::testing::Test {
protected:
    void SetUp() override { SkinConfig::getConfig()->init(engine::JsonNode::array()); }
    void TearDown() override { SkinConfig::getConfig()->init(engine::JsonNode::array()); }
};

}  // namespace

TEST_F(ConfigTableTest, InitReplacesEveryRowInArrayOrder) {
    SkinConfig* table = SkinConfig::getConfig();
    EXPECT_EQ(table, SkinConfig::getConfig());
    EXPECT_TRUE(table->rows.empty());

    table->init(parse(R"([{"print":1,"price":5},{"print":2},{"print":3,"price":10}])"));
    EXPECT_EQ(skins(), (Rows{{1, 5}, {2, 0}, {3, 10}}));
    // A second init drops the earlier rows and does not merge with them.
    table->init(parse(R"([{"print":9}])"));
    EXPECT_EQ(skins(), (Rows{{9, 0}}));
    table->init(parse("[]"));
    EXPECT_TRUE(table->rows.empty());
    // Index 0 of the empty row list gives null here, which a plain std::vector would not promise.
    EXPECT_EQ(table->rows[0], nullptr);
}

// Elements that are no object still take a place as a default row with id 0, so row positions
// match the array. An object stands for the list of its member values and the names are dropped,
// while a bare number gives no rows.
TEST_F(ConfigTableTest, EveryElementGivesOneRowAndObjectsCountAsTheirValues) {
    SkinConfig* table = SkinConfig::getConfig();
    table->init(parse(R"([5, "x", [1,2], null, {"print":4}])"));
    EXPECT_EQ(skins(), (Rows{{0, 0}, {0, 0}, {0, 0}, {0, 0}, {4, 0}}));
    table->init(parse(R"({"a":{"print":7},"b":{"print":8}})"));
    EXPECT_EQ(skins(), (Rows{{7, 0}, {8, 0}}));
    table->init(parse("17"));
    EXPECT_TRUE(table->rows.empty());
}

// Ids need not be unique. The single lookup takes the earliest row, the list lookup keeps table
// order, and a missing id gives null or an empty list.
TEST_F(ConfigTableTest, LookupsTakeTheFirstRowAndListEveryRowOfAnId) {
    SkinConfig* table = SkinConfig::getConfig();
    table->init(parse(R"([{"print":4,"price":1},{"print":6},{"print":4,"price":2}])"));
    ASSERT_NE(table->getItemByConfigId(4), nullptr);
    EXPECT_EQ(table->getItemByConfigId(4)->getPrice(), 1);
    EXPECT_EQ(table->getItemByConfigId(5), nullptr);
    const auto fours = table->getItemsByConfigId(4);
    ASSERT_EQ(fours.size(), 2u);
    EXPECT_EQ(fours[0]->getPrice(), 1);
    EXPECT_EQ(fours[1]->getPrice(), 2);
    EXPECT_TRUE(table->getItemsByConfigId(99).empty());
}

// Each element first removes the row with its id and is then appended, unless validate is 0. A
// replaced row therefore moves to the end: updating 2 in 1, 2, 3 leaves 1, 3, 2.
TEST_F(ConfigTableTest, UpdateMergesByConfigIdUnderTheValidateRule) {
    // An absent validate does not count as 0, and neither does -1: both keep the row. Elements are
    // applied one after another, so in the last case the second element replaces the row that the
    // first has just added.
    const struct {
        const char* name;
        const char* update;
        Rows expected;
    } cases[] = {
        {"match moves to the end", R"([{"print":2,"price":9}])", {{1, 0}, {3, 0}, {2, 9}}},
        {"validate 0 removes", R"([{"print":2,"validate":0}])", {{1, 0}, {3, 0}}},
        {"validate 0 without a match", R"([{"print":8,"validate":0}])", {{1, 0}, {2, 0}, {3, 0}}},
        {"new id appended", R"([{"print":8,"price":4}])", {{1, 0}, {2, 0}, {3, 0}, {8, 4}}},
        {"validate 1", R"([{"print":8,"validate":1}])", {{1, 0}, {2, 0}, {3, 0}, {8, 0}}},
        {"validate -1", R"([{"print":1,"validate":-1,"price":6}])", {{2, 0}, {3, 0}, {1, 6}}},
        {"non-object element", R"([7])", {{1, 0}, {2, 0}, {3, 0}, {0, 0}}},
        {"in order", R"([{"print":1,"price":1},{"print":1,"price":2}])", {{2, 0}, {3, 0}, {1, 2}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SkinConfig* table = SkinConfig::getConfig();
        // Each case starts again from the same three rows, since an update changes the table in
        // place.
        table->init(parse(R"([{"print":1},{"print":2},{"print":3}])"));
        table->update(parse(c.update));
        EXPECT_EQ(skins(), c.expected);
    }
}

// One element takes out one row only. The price 1 row goes, the other two move up and the new row
// lands at the end.
TEST_F(ConfigTableTest, UpdateReplacesOnlyTheFirstOfSharedIds) {
    SkinConfig* table = SkinConfig::getConfig();
    table->init(parse(R"([{"print":5,"price":1},{"print":5,"price":2},{"print":5,"price":3}])"));
    table->update(parse(R"([{"print":5,"price":4}])"));
    EXPECT_EQ(skins(), (Rows{{5, 2}, {5, 3}, {5, 4}}));
}

// The dump adds to the caller's array without clearing it, so a caller who wants just the rows has
// to pass an empty one.
TEST_F(ConfigTableTest, DumpAppendsBehindWhatTheArrayHolds) {
    SkinConfig* table = SkinConfig::getConfig();
    engine::JsonNode out = engine::JsonNode::array();
    table->dump(out);
    EXPECT_EQ(out.size(), 0u);

    table->init(parse(R"([{"print":1},{"print":2}])"));
    out.append(engine::JsonNode::string("old"));
    table->dump(out);
    ASSERT_EQ(out.size(), 3u);
    EXPECT_EQ(out.at(0), engine::JsonNode::string("old"));
    // The old element holds index 0, so the rows start at 1 and the second row, with print 2, is
    // at index 2.
    EXPECT_EQ(out.at(2).find(SkinConfigItem::CONFIG_ID)->number(), 2.0);
    // The row was given a single key but is written with each of its columns.
    EXPECT_EQ(out.at(1).size(), std::size(SkinConfigItem::COLUMNS));
}

TEST_F(ConfigTableTest, TablesAreDistinctSingletons) {
    // The two table types are unrelated pointers to the compiler, so the comparison goes through
    // their common base.
    EXPECT_NE(static_cast<BaseConfig*>(WeaponConfig::getConfig()), static_cast<BaseConfig*>(SkinConfig::getConfig()));
    EXPECT_EQ(WeaponConfig::getConfig(), WeaponConfig::getConfig());
}
