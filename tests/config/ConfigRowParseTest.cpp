// How one row object becomes fields: conversions, unknown and repeated members, non-object rows.

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "config/items/AccessoryConfigItem.h"
#include "config/items/AccessoryParamConfigItem.h"
#include "config/items/BattleInfoConfigItem.h"
#include "engine/json/JsonReader.h"

namespace {

// EXPECT_TRUE is needed here because a fatal ASSERT cannot be used in a function that returns a
// value. A failed parse is reported and the test goes on with whatever root there is.
engine::JsonNode parse(const std::string& text) {
    const engine::JsonParseResult result = engine::parseJson(text);
    EXPECT_TRUE(result.ok) << text;
    return result.root;
}

}  // namespace

// Values outside the int range stop at its ends: 4294967297 is 2^32 + 1 and would become 1 if it
// were merely cut to 32 bits.
TEST(ConfigRowParse, IntegerFieldsTakeTheTruncatedValueLimitedToTheIntRange) {
    // Text is read as a decimal number up to the first character that does not fit: "7|8|9" gives
    // 7 and "1e3x" gives 1000. Hex is not understood, so "0x10" stops after the 0, and "inf" has
    // no digits and gives 0.
    const struct {
        const char* value;
        int expected;
    } cases[] = {
        {"12", 12},
        {"\"12\"", 12},
        {"12.7", 12},
        {"-2.9", -2},
        {"4294967297", std::numeric_limits<int>::max()},
        {"-1", -1},
        {"2147483648", std::numeric_limits<int>::max()},
        {"-2147483649", std::numeric_limits<int>::min()},
        {"true", 1},
        {"false", 0},
        {"null", 0},
        {"\"x12\"", 0},
        {"\"7|8|9\"", 7},
        {"1e300", std::numeric_limits<int>::max()},
        {"\"  42abc\"", 42},
        {"\"0x10\"", 0},
        {"\"-0x10\"", 0},
        {"\"inf\"", 0},
        {"\"1e3x\"", 1000},
        {"\"+7\"", 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        // The value goes into the JSON text unchanged, so the quotes in a case decide whether the
        // member is a string or a number.
        const auto row = AccessoryConfigItem::create(parse(std::string("{\"accessory_id\":") + c.value + "}"));
        EXPECT_EQ(row->getConfigId(), c.expected);
    }
}

TEST(ConfigRowParse, FloatAndTextFieldsConvertOtherKinds) {
    // The same member is read once as a float and once as text. Text fields keep the spelling of
    // the source, so 12.50 does not become 12.5 and null becomes the word. An exponent without
    // digits is ignored, which leaves 2 for "2e".
    const struct {
        const char* value;
        float asFloat;
        const char* asText;
    } cases[] = {
        {"2", 2.0f, "2"},
        {"1.5", 1.5f, "1.5"},
        {"\"0.25x\"", 0.25f, "0.25x"},
        {"true", 1.0f, "true"},
        {"false", 0.0f, "false"},
        {"null", 0.0f, "null"},
        {"12.50", 12.5f, "12.50"},
        {"\"30|3|10\"", 30.0f, "30|3|10"},
        {"\"0x10\"", 0.0f, "0x10"},
        {"\"inf\"", 0.0f, "inf"},
        {"\"-nan\"", 0.0f, "-nan"},
        {"\".5e1\"", 5.0f, ".5e1"},
        {"\"2e\"", 2.0f, "2e"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        const auto battle = BattleInfoConfigItem::create(parse(std::string("{\"attack_rate\":") + c.value + "}"));
        // The expected floats are exact in binary, so comparing with == is sound.
        EXPECT_EQ(battle->getAttackRate(), c.asFloat);
        const auto accessory = AccessoryConfigItem::create(parse(std::string("{\"atk\":") + c.value + "}"));
        EXPECT_EQ(accessory->getAtk(), c.asText);
    }
}

// A different case or a trailing space makes a key unknown, so neither 5 nor 6 reaches the id.
// Repeats overwrite in order of appearance, even with other members between them.
TEST(ConfigRowParse, OnlyExactKeyNamesMatchAndTheLastRepeatWins) {
    const auto row = AccessoryConfigItem::create(
        parse(R"({"Accessory_id":5,"accessory_id ":6,"validate":0,"type":3,"rank":1,"rank":4,"type":9})"));
    EXPECT_EQ(row->getConfigId(), 0);
    EXPECT_EQ(row->getRank(), 4);
    EXPECT_EQ(row->getType(), 9);

    const auto param = AccessoryParamConfigItem::create(parse(R"({"rank":2,"max_lv":30,"rank":7})"));
    // In this class rank is the id key, so the later repeat also decides the config id.
    EXPECT_EQ(param->getConfigId(), 7);
    EXPECT_EQ(param->getMaxLv(), 30);
}

// No value is taken by position or by name from such rows: neither the 12 in the array nor the
// bare string fills a field. An empty object ends the same way.
TEST(ConfigRowParse, RowsThatAreNoObjectKeepEveryDefault) {
    for (const char* text : {"5", "\"accessory_id\"", "[12,\"x\"]", "null", "true", "{}"}) {
        SCOPED_TRACE(text);
        const auto row = AccessoryConfigItem::create(parse(text));
        EXPECT_EQ(row->getConfigId(), 0);
        EXPECT_EQ(row->getType(), 0);
        EXPECT_EQ(row->getAtk(), "");
        const auto battle = BattleInfoConfigItem::create(parse(text));
        EXPECT_EQ(battle->getHpGrowthSec(), 0.0f);
    }
}

TEST(ConfigRowParse, KeyConstantsHoldTheMemberNames) {
    EXPECT_STREQ(AccessoryConfigItem::CONFIG_ID, "accessory_id");
    EXPECT_STREQ(AccessoryConfigItem::ANTI_BOSS, "anti_boss");
    EXPECT_STREQ(BattleInfoConfigItem::HP_GROWTH_FINAL, "hp_growth_final");
}
