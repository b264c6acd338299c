#include "base/util/JSONHelper.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/json/JsonReader.h"
#include "engine/json/JsonWriter.h"

namespace {

constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();

JSONNode parse(std::string_view text) {
    auto result = engine::parseJson(text);
    EXPECT_TRUE(result.ok) << text << ": " << result.error;
    return result.root;
}

// One member "v" per case, read by every scalar getter.
struct ScalarCase {
    const char* value;  // JSON text of the member
    std::int32_t asInt;
    std::int64_t asLong;
    float asFloat;
    bool asBool;
    const char* asString;
    std::int64_t asInt64;
};

TEST(JSONHelper, ScalarGettersByKind) {
    const float fmax = std::numeric_limits<float>::max();
    const ScalarCase cases[] = {
        {"3.9", 3, 3, 3.9f, true, "3.9", 3},
        {"-3.9", -3, -3, -3.9f, true, "-3.9", -3},
        {"2", 2, 2, 2.0f, true, "2", 2},
        {"0.000001", 0, 0, 0.000001f, false, "0.000001", 0},
        {"-0.00001", 0, 0, -0.00001f, true, "-0.00001", 0},
        {"12.50", 12, 12, 12.5f, true, "12.50", 12},
        {"4294967297", 2147483647, 4294967297LL, 4294967297.0f, true, "4294967297", 4294967297LL},
        {"-2147483649", -2147483648, -2147483649LL, -2147483649.0f, true, "-2147483649", -2147483649LL},
        {"1e3", 1000, 1000, 1000.0f, true, "1e3", 1},
        {"1e30", 2147483647, kMax, 1e30f, true, "1e30", 1},
        {"-1e30", -2147483648, kMin, -1e30f, true, "-1e30", -1},
        {"1e300", 2147483647, kMax, fmax, true, "1e300", 1},
        {"-1e300", -2147483648, kMin, -fmax, true, "-1e300", -1},
        {"9007199254740993", 2147483647, 9007199254740992LL, 9007199254740992.0f, true, "9007199254740993",
         9007199254740993LL},
        {"\"12\"", 12, 12, 12.0f, false, "12", 12},
        {"\"x\"", 0, 0, 0.0f, false, "x", 0},
        {"\"\"", 0, 0, 0.0f, false, "", 0},
        {"\"true\"", 0, 0, 0.0f, false, "true", 0},
        {"\" 12.9abc\"", 12, 12, 12.9f, false, " 12.9abc", 12},
        {"\"0x10\"", 16, 16, 16.0f, false, "0x10", 0},
        {"\"1e30\"", 2147483647, kMax, 1e30f, false, "1e30", 1},
        {"\"nan\"", 0, 0, 0.0f, false, "nan", 0},
        {"\"-nan\"", 0, 0, 0.0f, false, "-nan", 0},
        {"\"inf\"", 2147483647, kMax, fmax, false, "inf", 0},
        {"\"-Infinity\"", -2147483648, kMin, -fmax, false, "-Infinity", 0},
        {"\"1e99999\"", 2147483647, kMax, fmax, false, "1e99999", 1},
        {"\"-5\"", -5, -5, -5.0f, false, "-5", -5},
        {"\"99999999999999999999\"", 2147483647, kMax, 1e20f, false, "99999999999999999999", kMax},
        {"\"-99999999999999999999\"", -2147483648, kMin, -1e20f, false, "-99999999999999999999", kMin},
        {"true", 1, 1, 1.0f, true, "true", 0},
        {"false", 0, 0, 0.0f, false, "false", 0},
        {"null", 0, 0, 0.0f, false, "null", 0},
    };
    for (const ScalarCase& c : cases) {
        SCOPED_TRACE(c.value);
        JSONNode node = parse(std::string("{\"v\":") + c.value + "}");
        EXPECT_EQ(JSONHelper::optInt(node, "v", 77), c.asInt);
        EXPECT_EQ(JSONHelper::optLong(node, "v", 77), c.asLong);
        EXPECT_EQ(JSONHelper::optFloat(node, "v", 77.0f), c.asFloat);
        EXPECT_EQ(JSONHelper::optBool(node, "v", true), c.asBool);
        EXPECT_EQ(JSONHelper::optString(node, "v"), c.asString);
        EXPECT_EQ(JSONHelper::optInt64(node, "v", 77), c.asInt64);
    }
}

// The value converters are what the getters apply to the member they find.
TEST(JSONHelper, ValueConvertersMatchTheGetters) {
    const char* values[] = {"3.9",     "-2147483649", "1e300", "0.000001", "\"12\"", "\" 12.9abc\"",
                            "\"inf\"", "true",        "false", "null",     "[1]",    "{\"a\":1}"};
    for (const char* value : values) {
        SCOPED_TRACE(value);
        JSONNode node = parse(std::string("{\"v\":") + value + "}");
        const JSONNode& member = node.at(0);
        EXPECT_EQ(JSONHelper::nodeToInt(member), JSONHelper::optInt(node, "v", 77));
        EXPECT_EQ(JSONHelper::nodeToLong(member), JSONHelper::optLong(node, "v", 77));
        EXPECT_EQ(JSONHelper::nodeToFloat(member), JSONHelper::optFloat(node, "v", 77.0f));
        EXPECT_EQ(JSONHelper::nodeToBool(member), JSONHelper::optBool(node, "v", true));
        EXPECT_EQ(JSONHelper::nodeToString(member), JSONHelper::optString(node, "v"));
    }
}

TEST(JSONHelper, MissingKeyGivesTheDefault) {
    // Not an object, or no such member: every key is missing.
    const char* holders[] = {R"({"a":1})", R"([{"v":1}])", R"("v")", "5", "true", "null"};
    for (const char* text : holders) {
        SCOPED_TRACE(text);
        JSONNode node = parse(text);
        EXPECT_EQ(JSONHelper::optInt(node, "v", -4), -4);
        EXPECT_EQ(JSONHelper::optLong(node, "v", kMin), kMin);
        EXPECT_EQ(JSONHelper::optFloat(node, "v", 2.5f), 2.5f);
        EXPECT_TRUE(JSONHelper::optBool(node, "v", true));
        EXPECT_FALSE(JSONHelper::optBool(node, "v", false));
        EXPECT_EQ(JSONHelper::optString(node, "v"), "");
        EXPECT_EQ(JSONHelper::optInt64(node, "v", 9), 9);
        EXPECT_TRUE(JSONHelper::opt(node, "v").isNull());
        EXPECT_TRUE(JSONHelper::optArray(node, "v").isNull());
        EXPECT_EQ(JSONHelper::optArray(node, "v").size(), 0u);
    }
}

TEST(JSONHelper, LookupIsByteExactAndFindsTheFirst) {
    JSONNode node = parse(R"({"a":1,"A":5,"a":2,"b":{"c":3}})");
    EXPECT_EQ(JSONHelper::optInt(node, "a"), 1);
    EXPECT_EQ(JSONHelper::optInt(node, "A"), 5);
    EXPECT_EQ(JSONHelper::optInt(node, "a ", 9), 9);
    EXPECT_EQ(JSONHelper::optInt(JSONHelper::opt(node, "b"), "c"), 3);
    // Chained through a missing object.
    EXPECT_EQ(JSONHelper::optInt(JSONHelper::opt(JSONHelper::opt(node, "x"), "y"), "z", 8), 8);
}

TEST(JSONHelper, ContainerGetters) {
    JSONNode node = parse(R"({"obj":{"p":1,"q":[2]},"arr":[3,4],"num":7,"text":"s","nil":null})");

    JSONNode obj = JSONHelper::opt(node, "obj");
    EXPECT_TRUE(obj.isObject());
    EXPECT_EQ(obj, *node.find("obj"));

    JSONNode arrAsObject = JSONHelper::opt(node, "arr");
    ASSERT_TRUE(arrAsObject.isObject());
    ASSERT_EQ(arrAsObject.size(), 2u);
    EXPECT_EQ(arrAsObject.at(1).text(), "4");

    for (const char* key : {"num", "text", "nil"}) {
        SCOPED_TRACE(key);
        JSONNode o = JSONHelper::opt(node, key);
        EXPECT_TRUE(o.isObject());
        EXPECT_EQ(o.size(), 0u);
        JSONNode a = JSONHelper::optArray(node, key);
        EXPECT_TRUE(a.isArray());
        EXPECT_EQ(a.size(), 0u);
    }

    JSONNode objAsArray = JSONHelper::optArray(node, "obj");
    ASSERT_TRUE(objAsArray.isArray());
    ASSERT_EQ(objAsArray.size(), 2u);
    EXPECT_EQ(objAsArray.nameAt(0), "p");
    EXPECT_EQ(objAsArray.nameAt(1), "q");
    EXPECT_EQ(JSONHelper::optArray(node, "arr"), *node.find("arr"));
}

TEST(JSONHelper, FirstNode) {
    EXPECT_EQ(engine::writeJson(JSONHelper::optFirstJSONNode(parse(R"({"a":{"x":1},"b":2})"))), R"({"x":1})");
    EXPECT_EQ(engine::writeJson(JSONHelper::optFirstJSONNode(parse(R"([[1,2],3])"))), R"({"":1,"":2})");
    EXPECT_EQ(engine::writeJson(JSONHelper::optFirstJSONNode(parse(R"([5])"))), "{}");
    EXPECT_TRUE(JSONHelper::optFirstJSONNode(parse("[]")).isNull());
    EXPECT_TRUE(JSONHelper::optFirstJSONNode(parse("{}")).isNull());
    EXPECT_TRUE(JSONHelper::optFirstJSONNode(parse("\"ab\"")).isNull());
}

TEST(JSONHelper, Int64TravelsAsText) {
    const std::int64_t values[] = {0, -1, 9007199254740993LL, kMax, kMin, -9007199254740993LL};
    for (std::int64_t v : values) {
        SCOPED_TRACE(v);
        JSONNode doc = JSONNode::object();
        doc.add("seed", JSONNode::string(JSONHelper::int64ToString(v)));
        JSONNode back = parse(engine::writeJson(doc));
        EXPECT_EQ(JSONHelper::optInt64(back, "seed"), v);
    }
    EXPECT_EQ(JSONHelper::int64ToString(kMin), "-9223372036854775808");
    EXPECT_EQ(JSONHelper::int64ToString(42), "42");
    EXPECT_EQ(JSONHelper::nodeToInt64(JSONNode::string("12abc")), 12);
    EXPECT_EQ(JSONHelper::nodeToInt64(JSONNode::numberText("-7.9")), -7);
    EXPECT_EQ(JSONHelper::nodeToInt64(JSONNode::boolean(true)), 0);
    EXPECT_EQ(JSONHelper::nodeToInt64(JSONNode::object()), 0);
}

}  // namespace
