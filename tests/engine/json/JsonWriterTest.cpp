/*
 * Checks the text that writeJson produces, both for trees read by parseJson and for nodes built by
 * hand. Expected texts pin the compact form, the escapes, the replacement of malformed UTF-8 and
 * the way numbers are written. Several tests parse the output again and compare the result with
 * what went in, so the writer is also held to the reader's rules. One test covers the overload
 * that appends to a string the caller owns.
 */
#include "engine/json/JsonWriter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/json/JsonReader.h"

namespace {

using engine::JsonNode;
using engine::writeJson;

// A failed parse is recorded but does not end the test, because the fatal gtest checks cannot be
// used in a function that returns a value. The strict default matters to callers that use this
// helper to prove that written output is strict JSON.
JsonNode parse(std::string_view text, engine::JsonSyntax syntax = engine::JsonSyntax::Strict) {
    auto result = engine::parseJson(text, syntax);
    EXPECT_TRUE(result.ok) << text << ": " << result.error;
    return result.root;
}

TEST(JsonWriter, CanonicalCompactForm) {
    struct Case {
        const char* in;
        const char* out;
    };
    const Case cases[] = {
        {" { \"b\" : [ 1 , 2.50 , -0 ] , \"a\" : { } , \"b\" : [ ] } ", R"({"b":[1,2.50,-0],"a":{},"b":[]})"},
        {R"(["\u0041\/\u00e9","\u001f\u007f"])", "[\"A/\xC3\xA9\",\"\\u001F\x7F\"]"},
        {R"(["\b\f\n\r\t\"\\"])", R"(["\b\f\n\r\t\"\\"])"},
        {R"(["\u0000\u0001"])", R"(["\u0000\u0001"])"},
        {"[18446744073709551617,9007199254740993,1E+2,1e-400]", "[18446744073709551617,9007199254740993,1E+2,1e-400]"},
        {"[true,false,null]", "[true,false,null]"},
        {R"({"\u00e9\n":"\ud83d\ude00"})", "{\"\xC3\xA9\\n\":\"\xF0\x9F\x98\x80\"}"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(writeJson(parse(c.in)), c.out);
    }
}

TEST(JsonWriter, RoundTripIsStable) {
    const char* texts[] = {
        R"({"a":1,"a":2,"":{"x":[[],{}]},"z":"\"\\\/\u2028"})",
        "[\"\xE4\xB8\xAD\xE6\x96\x87\",\"tab\\there\",0.1,1e308,-1.5e-300,123456789012345678901234567890]",
        R"({"list":"1|2|3","n":-9223372036854775808,"u":18446744073709551615})",
        "/* comment */ {\"a\" : [1, 2] // tail\n}",
        "[\"\\udc00\"]",  // a lone low surrogate, accepted by the relaxed reader only
        "[\"bad \xFF byte\"]",
    };
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        // Read as relaxed, since some inputs hold comments, a lone surrogate or a bad byte that
        // the strict syntax refuses.
        std::string first = writeJson(parse(text, engine::JsonSyntax::Relaxed));
        // The output is compact, strict JSON even when the input was not.
        EXPECT_TRUE(engine::isCompactJson(first)) << first;
        // The first output is read back with the strict default and must be reproduced exactly, so
        // one pass already reaches the final form.
        EXPECT_EQ(writeJson(parse(first)), first);
    }
}

TEST(JsonWriter, InvalidUtf8IsReplaced) {
    JsonNode node = JsonNode::object();
    // The byte C3 announces a second byte, but a parenthesis follows, so it alone is replaced and
    // the parenthesis is kept. The three bytes ED A0 80 encode a surrogate and give three
    // replacement characters, one per byte. Names are treated like values.
    node.add("k\xFF", JsonNode::string("a\xC3(\xED\xA0\x80z"));
    EXPECT_EQ(writeJson(node), "{\"k\xEF\xBF\xBD\":\"a\xEF\xBF\xBD(\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBDz\"}");
}

// Strings are scanned in blocks and the output grows as it goes: plain texts, names and numbers of
// every short length, escapes at every position, texts much longer than the output's first room,
// and bytes above 0x7F after a long ASCII run.
TEST(JsonWriter, EscapesAtEveryPositionAndLongTexts) {
    for (std::size_t length = 0; length <= 40; ++length) {
        std::string plain;
        for (std::size_t i = 0; i < length; ++i) plain += static_cast<char>('a' + i % 26);
        // Length 3 gives 1000. Even the longest, a 1 with forty zeros, is within the double range,
        // which it must be because numbers outside it are written as null.
        const std::string digits = "1" + std::string(length, '0');
        JsonNode row = JsonNode::object();
        row.add(plain, JsonNode::string(plain));
        row.add("n", JsonNode::numberText(digits));
        EXPECT_EQ(writeJson(row), "{\"" + plain + "\":\"" + plain + "\",\"n\":" + digits + "}");
        // Bytes at the edges of the classes: escaped, kept, replaced.
        const struct {
            // Each input byte stands beside the exact output expected for it. 1F is the last
            // control character that needs an escape and the space right after it is kept.
            const char* byte;
            const char* written;
        } specials[] = {{"\x01", "\\u0001"}, {"\x1F", "\\u001F"},     {" ", " "}, {"\"", "\\\""}, {"\\", "\\\\"},
                        {"\x7F", "\x7F"},    {"\xFF", "\xEF\xBF\xBD"}};
        for (const auto& special : specials) {
            // The position runs up to and including the length, so the special byte also comes
            // first, last and alone.
            for (std::size_t at = 0; at <= length; ++at) {
                SCOPED_TRACE(testing::Message() << length << " " << at << " " << special.written);
                const std::string text = plain.substr(0, at) + special.byte + plain.substr(at);
                const std::string quoted = "\"" + plain.substr(0, at) + special.written + plain.substr(at) + "\"";
                EXPECT_EQ(writeJson(JsonNode::string(text)), quoted);
                JsonNode named = JsonNode::object();
                // The same text is tried as a member name, which must be escaped just as a value
                // is. A default node is null and keeps the rest of the output constant.
                named.add(text, JsonNode());
                EXPECT_EQ(writeJson(named), "{" + quoted + ":null}");
            }
        }
    }
    // Each of the 100000 quotes takes two bytes, and the enclosing pair adds 2.
    EXPECT_EQ(writeJson(JsonNode::string(std::string(100000, '"'))).size(), 200002u);
    const std::string ascii(40, 'x');
    EXPECT_EQ(writeJson(JsonNode::string(ascii + "\xC3\xA9")), "\"" + ascii + "\xC3\xA9\"");
    // The string ends in the middle of a two-byte character, so the lone lead byte is replaced,
    // whereas the complete pair in the line before is kept.
    EXPECT_EQ(writeJson(JsonNode::string(ascii + "\xC3")), "\"" + ascii + "\xEF\xBF\xBD\"");
    JsonNode list = JsonNode::array();
    for (int i = 0; i < 1000; ++i) list.append(JsonNode::string("v\n" + std::to_string(i)));
    const std::string written = writeJson(list);
    auto back = engine::parseJson(written);
    ASSERT_TRUE(back.ok) << back.error;
    // Compares whole trees, so all thousand strings must come back in order with their newlines.
    EXPECT_EQ(back.root, list);
}

TEST(JsonWriter, BuiltNumbers) {
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        JsonNode node;
        const char* out;
    };
    // A number built from a double gets enough digits to read back as the same value, hence
    // 0.30000000000000004 for 0.1 + 0.2, while one built from text keeps that text. Infinity, NaN
    // and texts that are not JSON numbers in range, such as 0x10 or one with a leading blank, have
    // no valid form and become null.
    const Case cases[] = {
        {JsonNode::number(1e21), "1000000000000000000000"},
        {JsonNode::number(0.1 + 0.2), "0.30000000000000004"},
        {JsonNode::number(-0.0), "-0"},
        {JsonNode::number(1e-7), "1e-07"},
        {JsonNode::integer(std::numeric_limits<std::int64_t>::max()), "9223372036854775807"},
        {JsonNode::numberText("12.50"), "12.50"},
        {JsonNode::number(inf), "null"},
        {JsonNode::number(std::nan("")), "null"},
        {JsonNode::numberText("1e400"), "null"},
        {JsonNode::numberText("0x10"), "null"},
        {JsonNode::numberText(" 1"), "null"},
        {JsonNode::numberText(""), "null"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.out);
        std::string text = writeJson(c.node);
        EXPECT_EQ(text, c.out);
        auto back = engine::parseJson(text);
        ASSERT_TRUE(back.ok) << back.error;
        // Values written as null come back as a null node, so only finite values that were read as
        // numbers are compared.
        if (std::isfinite(c.node.number()) && back.root.isNumber()) {
            EXPECT_EQ(back.root.number(), c.node.number());
        }
    }
}

TEST(JsonWriter, LargestDoubleInPlainDecimal) {
    const double max = std::numeric_limits<double>::max();
    std::string text = writeJson(JsonNode::number(max));
    // The largest double is about 1.8e308, which takes 309 digits when written without an
    // exponent.
    EXPECT_EQ(text.size(), 309u);
    // Searching backwards from position 0 can match only at the start, so this tests for a prefix
    // without scanning the text.
    EXPECT_EQ(text.rfind("17976931348623157", 0), 0u);
    auto back = engine::parseJson(text);
    ASSERT_TRUE(back.ok) << back.error;
    EXPECT_EQ(back.root.number(), max);
    EXPECT_EQ(writeJson(JsonNode::number(-max)), "-" + text);
}

TEST(JsonWriter, AppendsToOutput) {
    std::string out = "x=";
    // This overload adds to the string and keeps what it already holds, so a caller that reuses a
    // buffer has to clear it first.
    writeJson(JsonNode::integer(3), out);
    EXPECT_EQ(out, "x=3");
    EXPECT_EQ(writeJson(JsonNode()), "null");
}

}  // namespace
