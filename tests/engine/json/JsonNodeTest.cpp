#include "engine/json/JsonNode.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <thread>
#include <vector>

#include "engine/json/JsonReader.h"
#include "engine/json/JsonWriter.h"

namespace {

using engine::JsonKind;
using engine::JsonNode;

JsonNode parse(std::string_view text) {
    auto result = engine::parseJson(text);
    EXPECT_TRUE(result.ok) << text << ": " << result.error;
    return result.root;
}

TEST(JsonNode, KindsAndScalarAccessors) {
    struct Case {
        JsonNode node;
        JsonKind kind;
        const char* text;
        double number;
        bool boolean;
    };
    const Case cases[] = {
        {JsonNode(), JsonKind::Null, "", 0, false},
        {JsonNode::string("a\"b"), JsonKind::String, "a\"b", 0, false},
        {JsonNode::number(2.5), JsonKind::Number, "2.5", 2.5, false},
        {JsonNode::integer(-7), JsonKind::Number, "-7", -7, false},
        {JsonNode::boolean(true), JsonKind::Bool, "", 0, true},
        {JsonNode::boolean(false), JsonKind::Bool, "", 0, false},
        {JsonNode::array(), JsonKind::Array, "", 0, false},
        {JsonNode::object(), JsonKind::Object, "", 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        EXPECT_EQ(c.node.kind(), c.kind);
        EXPECT_EQ(c.node.text(), c.text);
        EXPECT_EQ(c.node.number(), c.number);
        EXPECT_EQ(c.node.boolean(), c.boolean);
        EXPECT_EQ(c.node.size(), 0u);
        EXPECT_TRUE(c.node.at(0).isNull());
        EXPECT_EQ(c.node.find("x"), nullptr);
    }
}

TEST(JsonNode, NumberTextsAreKept) {
    struct Case {
        JsonNode node;
        const char* text;
        double value;
    };
    const double inf = std::numeric_limits<double>::infinity();
    const Case cases[] = {
        {parse("12.50"), "12.50", 12.5},
        {parse("9007199254740993"), "9007199254740993", 9007199254740992.0},
        {parse("-0"), "-0", -0.0},
        {parse("1E+2"), "1E+2", 100},
        {parse("1e-400"), "1e-400", 0},
        {JsonNode::numberText("1e400"), "1e400", inf},
        {JsonNode::numberText("-1e99999"), "-1e99999", -inf},
        {JsonNode::numberText("0e400"), "0e400", 0},
        {JsonNode::integer(std::numeric_limits<std::int64_t>::min()), "-9223372036854775808", -9223372036854775808.0},
        {JsonNode::number(1e21), "1000000000000000000000", 1e21},
        {JsonNode::number(-0.0), "-0", -0.0},
        {JsonNode::number(0.1), "0.1", 0.1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_TRUE(c.node.isNumber());
        EXPECT_EQ(c.node.text(), c.text);
        EXPECT_EQ(c.node.number(), c.value);
        EXPECT_EQ(std::signbit(c.node.number()), std::signbit(c.value));
    }
}

TEST(JsonNode, MembersKeepOrderAndDuplicates) {
    JsonNode root = parse(R"({"b":1,"a":2,"b":3,"":4})");
    ASSERT_EQ(root.size(), 4u);
    const char* names[] = {"b", "a", "b", ""};
    for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(root.nameAt(i), names[i]);
    ASSERT_NE(root.find("b"), nullptr);
    EXPECT_EQ(root.find("b")->text(), "1");
    EXPECT_EQ(root.find("")->text(), "4");
    EXPECT_EQ(root.find("B"), nullptr);
    EXPECT_EQ(root.find("b "), nullptr);
    EXPECT_EQ(root.nameAt(4), "");
    EXPECT_TRUE(root.at(4).isNull());
    // An array has no named members.
    JsonNode list = parse(R"([{"a":1}])");
    EXPECT_EQ(list.find("a"), nullptr);
    EXPECT_EQ(list.nameAt(0), "");
}

TEST(JsonNode, EmbeddedNulInNamesIsExact) {
    JsonNode root = parse(R"({"a\u0000b":1,"a":2})");
    EXPECT_EQ(root.find("a")->text(), "2");
    EXPECT_EQ(root.find(std::string_view("a\0b", 3))->text(), "1");
}

TEST(JsonNode, CopiesShareUntilChanged) {
    JsonNode original = parse(R"({"list":[1,2],"name":"x"})");
    JsonNode copy = original;
    EXPECT_TRUE(copy.sharesDataWith(original));

    copy.add("extra", JsonNode::boolean(true));
    copy.mutableAt(0).append(JsonNode::integer(3));
    copy.set("name", JsonNode::string("y"));

    EXPECT_FALSE(copy.sharesDataWith(original));
    EXPECT_EQ(engine::writeJson(original), R"({"list":[1,2],"name":"x"})");
    EXPECT_EQ(engine::writeJson(copy), R"({"list":[1,2,3],"name":"y","extra":true})");

    // A child taken out of the tree is a copy too.
    JsonNode list = original.at(0);
    list.append(JsonNode());
    EXPECT_EQ(original.at(0).size(), 2u);
    EXPECT_EQ(list.size(), 3u);
}

TEST(JsonNode, ValuesOutliveTheirDocument) {
    // Enough values to fill several blocks of parsed data, and a text too long for a shared block.
    const std::string longText(100000, 'x');
    std::string text = "[";
    for (int i = 0; i < 20000; ++i) text += "\"v" + std::to_string(i) + "\"," + std::to_string(i) + ",";
    text += "\"" + longText + "\",0]";
    JsonNode kept;
    JsonNode keptNumber;
    JsonNode keptLong;
    {
        JsonNode root = parse(text);
        kept = root.at(2 * 12345);
        keptNumber = root.at(2 * 19999 + 1);
        keptLong = root.at(40000);
    }
    EXPECT_EQ(kept.text(), "v12345");
    EXPECT_EQ(keptNumber.number(), 19999);
    EXPECT_EQ(keptLong.text(), longText);

    // Released on another thread while this one still holds a part.
    JsonNode root = parse(text);
    JsonNode part = root.at(7);
    std::thread other([moved = std::move(root)]() mutable { moved = JsonNode(); });
    other.join();
    EXPECT_EQ(part.text(), "3");
}

TEST(JsonNode, Building) {
    JsonNode root;  // null becomes an object on add
    JsonNode& row = root.add("row", JsonNode::object());
    row.add("id", JsonNode::integer(5));
    root.add("row", JsonNode::string("dup"));
    EXPECT_EQ(engine::writeJson(root), R"({"row":{"id":5},"row":"dup"})");

    root.set("row", JsonNode::integer(1));  // the first of the name
    EXPECT_EQ(engine::writeJson(root), R"({"row":1,"row":"dup"})");
    root.set("new", JsonNode());
    EXPECT_TRUE(root.remove("row"));
    EXPECT_EQ(engine::writeJson(root), R"({"row":"dup","new":null})");
    EXPECT_FALSE(root.remove("missing"));

    JsonNode list;
    list.append(JsonNode::integer(1));
    list.append(JsonNode::array()).append(JsonNode::string("in"));
    EXPECT_EQ(engine::writeJson(list), R"([1,["in"]])");

    // Building calls of the wrong kind change nothing.
    JsonNode text = JsonNode::string("t");
    text.append(JsonNode::integer(1));
    text.add("a", JsonNode::integer(1));
    list.add("a", JsonNode::integer(1));
    EXPECT_EQ(engine::writeJson(text), R"("t")");
    EXPECT_EQ(engine::writeJson(list), R"([1,["in"]])");
    EXPECT_TRUE(list.mutableAt(9).isNull());

    list.clear();
    EXPECT_TRUE(list.isArray());
    EXPECT_EQ(list.size(), 0u);
    text.clear();
    EXPECT_TRUE(text.isNull());
}

TEST(JsonNode, NamesSurviveGrowthAndRemoval) {
    // Short names live inside their strings, long ones outside: both must follow every move.
    JsonNode root;
    std::vector<std::string> names;
    for (int i = 0; i < 100; ++i) {
        names.push_back(i % 3 ? "k" + std::to_string(i) : "a long member name, number " + std::to_string(i));
        root.add(names.back(), JsonNode::integer(i));
    }
    for (int i = 0; i < 100; i += 7) {
        EXPECT_TRUE(root.remove(names[static_cast<std::size_t>(i)]));
        names[static_cast<std::size_t>(i)].clear();
    }
    std::size_t at = 0;
    for (int i = 0; i < 100; ++i) {
        if (names[static_cast<std::size_t>(i)].empty()) continue;
        EXPECT_EQ(root.nameAt(at), names[static_cast<std::size_t>(i)]);
        ASSERT_NE(root.find(names[static_cast<std::size_t>(i)]), nullptr);
        EXPECT_EQ(root.find(names[static_cast<std::size_t>(i)])->number(), i);
        ++at;
    }
    EXPECT_EQ(root.size(), at);

    // A parsed object that is changed keeps the names it had.
    JsonNode parsed = parse(R"({"first":1,"a name longer than sixteen bytes":2})");
    parsed.add("third", JsonNode::integer(3));
    EXPECT_EQ(engine::writeJson(parsed), R"({"first":1,"a name longer than sixteen bytes":2,"third":3})");
}

TEST(JsonNode, RowsOfOneTableKeepTheirOwnNames) {
    // Rows with the same names in the same order, and rows that differ by a name, a count or an order.
    JsonNode rows = parse(R"([{"id":1,"hp":2},{"id":3,"hp":4},{"id":5,"atk":6},{"id":7},{"id":8,"hp":9,"x":0},)"
                          R"({"hp":1,"id":2},{},{"id":3,"hp":4,"sub":{"id":0,"y":1}},{"id":6,"hp":7}])");
    const std::vector<std::vector<std::string>> expected = {{"id", "hp"}, {"id", "hp"},        {"id", "atk"},
                                                            {"id"},       {"id", "hp", "x"},   {"hp", "id"},
                                                            {},           {"id", "hp", "sub"}, {"id", "hp"}};
    ASSERT_EQ(rows.size(), expected.size());
    for (std::size_t r = 0; r < expected.size(); ++r) {
        const JsonNode& row = rows.at(r);
        ASSERT_EQ(row.size(), expected[r].size()) << r;
        for (std::size_t m = 0; m < row.size(); ++m) EXPECT_EQ(row.nameAt(m), expected[r][m]) << r;
    }
    EXPECT_EQ(rows.at(7).find("sub")->nameAt(1), "y");
    EXPECT_EQ(rows.at(2).find("atk")->number(), 6);
    EXPECT_EQ(rows.at(2).find("hp"), nullptr);
}

TEST(JsonNode, RepeatedShortScalarsOfALargeDocumentKeepTheirKindAndText) {
    // Texts that differ only by kind, by a NUL byte, by length or by one byte at any place,
    // repeated past the point where equal short scalars start to share their data.
    std::vector<std::pair<std::string, std::string>> values = {
        {"1", "1"},       {"\"1\"", "1"},         {"\"a\\u0000\"", std::string("a\0", 2)},
        {"\"a\"", "a"},   {"\"\"", ""},           {"10", "10"},
        {"-1.5", "-1.5"}, {"1234567", "1234567"}, {"12345678", "12345678"}};
    for (std::size_t length = 1; length <= 7; ++length) {
        for (std::size_t at = 0; at <= length; ++at) {
            std::string number(length, '3');
            if (at < length) number[at] = '4';
            values.emplace_back(number, number);
            values.emplace_back("\"" + number + "\"", number);
        }
    }
    std::string text = "[";
    for (int round = 0; round < 300; ++round) {
        for (const auto& value : values) text += value.first + ",";
    }
    text += "0]";
    const JsonNode root = parse(text);
    ASSERT_EQ(root.size(), 300 * values.size() + 1);
    for (std::size_t i = 0; i + 1 < root.size(); ++i) {
        const auto& [written, expected] = values[i % values.size()];
        const JsonNode& value = root.at(i);
        ASSERT_EQ(value.isString(), written[0] == '"') << i;
        ASSERT_EQ(value.text(), expected) << i;
        if (value.isNumber()) {
            ASSERT_EQ(value.number(), std::stod(expected)) << i;
        }
    }
    EXPECT_TRUE(root.at(values.size() * 298).sharesDataWith(root.at(values.size() * 299)));
}

TEST(JsonNode, ClearOfSharedDataLeavesTheCopy) {
    JsonNode original = parse("[1,2,3]");
    JsonNode copy = original;
    copy.clear();
    EXPECT_EQ(copy.size(), 0u);
    EXPECT_EQ(original.size(), 3u);
}

TEST(JsonNode, Conversions) {
    JsonNode object = parse(R"({"a":1,"b":[2]})");
    JsonNode asArray = object.toArray();
    ASSERT_TRUE(asArray.isArray());
    ASSERT_EQ(asArray.size(), 2u);
    EXPECT_EQ(asArray.nameAt(1), "b");
    EXPECT_EQ(engine::writeJson(asArray), "[1,[2]]");

    JsonNode list = parse("[true,null]");
    JsonNode asObject = list.toObject();
    ASSERT_TRUE(asObject.isObject());
    EXPECT_EQ(asObject.size(), 2u);
    EXPECT_EQ(asObject.nameAt(0), "");
    EXPECT_TRUE(asObject.at(0).boolean());
    EXPECT_EQ(asArray.toObject(), object);

    EXPECT_TRUE(JsonNode::integer(1).toObject().isObject());
    EXPECT_TRUE(JsonNode().toArray().isArray());
    EXPECT_TRUE(object.toObject().sharesDataWith(object));
}

TEST(JsonNode, DeepEquality) {
    struct Case {
        const char* a;
        const char* b;
        bool equal;
    };
    const Case cases[] = {
        {R"({"a":1,"b":[1,2]})", R"({"a":1.0,"b":[1,2e0]})", true},
        {R"({"a":1,"b":2})", R"({"b":2,"a":1})", false},
        {R"({"a":1})", R"({"a":1,"a":1})", false},
        {R"([1,2])", R"([2,1])", false},
        {R"(["1"])", R"([1])", false},
        {R"([null])", R"([false])", false},
        {R"([0])", R"([-0])", true},
        {R"({})", R"([])", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " vs " + c.b);
        EXPECT_EQ(parse(c.a) == parse(c.b), c.equal);
    }
}

}  // namespace
