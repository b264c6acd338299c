/*
 * Feeds literal and generated JSON texts to the reader and checks acceptance, tree contents, error
 * text and error offset, under the strict and the relaxed syntax. Most tests go through parseJson
 * and then look at the result's ok flag, error, errorOffset and root. Others hold the helpers to
 * the same answers: isCompactJson, findTopLevelMemberText and the combined parseCompactJson, and
 * for numbers also parseJsonFull and parseJsonTree. Tables of cases run under SCOPED_TRACE so that
 * a failure names its text. The tests share no state, so they may run in any order.
 */
#include "engine/json/JsonReader.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/json/JsonFullReader.h"
#include "engine/json/JsonTreeParser.h"
#include "engine/json/JsonWriter.h"

namespace {

using engine::JsonLimits;
using engine::JsonSyntax;
using engine::parseJson;

// Builds balanced empty arrays, so nested(3) is [[[]]]. The deepest level is reached halfway
// through the text, which is what makes the offsets in the depth test easy to predict.
std::string nested(unsigned depth) { return std::string(depth, '[') + std::string(depth, ']'); }

// Pins down what the relaxed syntax adds: comments, a leading byte order mark, malformed UTF-8
// bytes and a lone low surrogate escape. Trailing commas, single quotes, leading zeros, NaN and a
// lone high surrogate stay refused under both syntaxes, so relaxed must not be widened casually.
TEST(JsonReader, AcceptsAndRejectsPerSyntax) {
    struct Case {
        std::string text;
        bool strictOk;
        bool relaxedOk;
    };
    // Texts holding a NUL are built with an explicit length. Without it the string would end at
    // the NUL, and the row for [1] plus NUL would turn into the valid text [1].
    const Case cases[] = {
        {R"({"a":[1,2,{"b":null}],"c":"x"})", true, true},
        {" \t\r\n{ \"a\" : 1 }\n", true, true},
        {"42", true, true},
        {R"("text")", true, true},
        {"{\"a\":1} // note", false, true},
        {"/* head */ [1, /* mid */ 2]", false, true},
        {"[1,\n// line\n2]", false, true},
        {"[1 /* open comment", false, false},
        {"", false, false},
        {"   ", false, false},
        {"{} x", false, false},
        {"{}{}", false, false},
        {"[1,]", false, false},
        {"{\"a\":1,}", false, false},
        {"{'a':1}", false, false},
        {"[01]", false, false},
        {"[1.]", false, false},
        {"[.5]", false, false},
        {"[+1]", false, false},
        {"[NaN]", false, false},
        {"[Infinity]", false, false},
        {"[1e400]", false, false},
        {"[\"a\tb\"]", false, false},
        {std::string("[1]\0", 4), false, false},
        {std::string("[1,\0 2]", 7), false, false},
        {"[\"\xC3\xA9\"]", true, true},          // é
        {"[\"\xF0\x9F\x98\x80\"]", true, true},  // an emoji
        {"[\"\xC3\"]", false, true},             // truncated sequence
        {"[\"\xC0\x80\"]", false, true},         // overlong NUL
        {"[\"\xED\xA0\x80\"]", false, true},     // surrogate as raw bytes
        {"[\"\xFF\"]", false, true},
        {"{\"\xFF\":1}", false, true},        // in a name
        {R"(["\ud83d\ude00"])", true, true},  // a surrogate pair
        {R"(["\ud83d"])", false, false},      // lone high
        {R"(["\ud83dx"])", false, false},
        {R"(["\ude00"])", false, true},  // lone low
        {R"({"\udc00":1})", false, true},
        {R"(["\u00e9\/\b"])", true, true},
        {R"(["\x"])", false, false},
        {"\xEF\xBB\xBF{\"a\":1}", false, true},  // byte order mark
        {"\xEF\xBB\xBF", false, false},
        {"{}\xEF\xBB\xBF", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("text: " + c.text);
        auto strict = parseJson(c.text, JsonSyntax::Strict);
        auto relaxed = parseJson(c.text, JsonSyntax::Relaxed);
        EXPECT_EQ(strict.ok, c.strictOk) << strict.error;
        EXPECT_EQ(relaxed.ok, c.relaxedOk) << relaxed.error;
        // An error message must be present exactly when the parse failed, so callers can test
        // either one.
        EXPECT_EQ(strict.error.empty(), strict.ok);
        if (!strict.ok) {
            // A refused text yields a null root, not the part of the tree that was read before the
            // error.
            EXPECT_TRUE(strict.root.isNull());
        }
    }
}

TEST(JsonReader, ErrorOffsets) {
    struct Case {
        std::string text;
        std::size_t offset;
    };
    // Most offsets name the offending byte: in {"a":1} x the stray x is byte 8, and in [1,2,] the
    // closing bracket is byte 5. The lone surrogate differs: its string opens at 3 and its closing
    // quote is at 10, and the error is reported at 11, just past the string. A raw bad byte is
    // reported where it stands, here 8.
    const Case cases[] = {
        {"{\"a\":1} x", 8},        {"[1,2,]", 5}, {"[1,\"\\ude00\"]", 11}, {std::string("[1]\0", 4), 3},
        {"[\"ok\", \"\xFF\"]", 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("text: " + c.text);
        auto r = parseJson(c.text);
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.errorOffset, c.offset) << r.error;
    }
    // Offsets count the byte order mark that the relaxed syntax skips.
    auto afterMark = parseJson("\xEF\xBB\xBF[1,]", JsonSyntax::Relaxed);
    EXPECT_FALSE(afterMark.ok);
    // The mark takes three bytes and the closing bracket is at index 3 of the remaining text,
    // which gives 6.
    EXPECT_EQ(afterMark.errorOffset, 6u);
}

TEST(JsonReader, DepthLimit) {
    JsonLimits limits;
    // The limit is inclusive: eight open containers pass and the ninth is refused.
    limits.maxDepth = 8;
    EXPECT_TRUE(parseJson(nested(8), JsonSyntax::Strict, limits).ok);
    auto tooDeep = parseJson(nested(9), JsonSyntax::Strict, limits);
    EXPECT_FALSE(tooDeep.ok);
    EXPECT_NE(tooDeep.error.find("deep"), std::string::npos);
    // The nine opening brackets are bytes 0 to 8, so the error is reported just after the bracket
    // that went too deep.
    EXPECT_EQ(tooDeep.errorOffset, 9u);
    // Objects and arrays draw on one shared depth count. Two objects and six arrays make exactly
    // 8, and the number inside adds no level.
    EXPECT_TRUE(parseJson("{\"a\":{\"b\":[[[[[[1]]]]]]}}", JsonSyntax::Strict, limits).ok);

    // The default limit holds against hostile nesting without exhausting the stack.
    EXPECT_TRUE(parseJson(nested(256)).ok);
    // Together with the line before, this fixes the default depth limit at 256.
    EXPECT_FALSE(parseJson(nested(257)).ok);
    EXPECT_FALSE(parseJson(std::string(1000000, '[')).ok);
    EXPECT_FALSE(parseJson(std::string(1000000, '['), JsonSyntax::Relaxed).ok);
    // These two helpers are called without a limits argument, yet they must also come back with a
    // refusal on a million open brackets. Recursion without a bound of its own would overflow the
    // stack here.
    EXPECT_FALSE(engine::isCompactJson(std::string(1000000, '[')));
    EXPECT_FALSE(engine::findTopLevelMemberText("{\"a\":" + std::string(1000000, '['), "a"));
}

TEST(JsonReader, ValueLimit) {
    JsonLimits limits;
    // The accepted text uses the whole allowance: the outer object, the array, its two numbers and
    // the empty object make 5. Adding "c":0 makes 6. Member names are not counted apart from their
    // values.
    limits.maxValues = 5;  // containers, members and elements all count
    EXPECT_TRUE(parseJson(R"({"a":[1,2],"b":{}})", JsonSyntax::Strict, limits).ok);
    auto over = parseJson(R"({"a":[1,2],"b":{},"c":0})", JsonSyntax::Strict, limits);
    EXPECT_FALSE(over.ok);
    EXPECT_NE(over.error.find("values"), std::string::npos);
    limits.maxValues = 1;
    // A bare scalar counts as one value, while [7] needs two because the array counts as well.
    EXPECT_TRUE(parseJson("7", JsonSyntax::Strict, limits).ok);
    EXPECT_FALSE(parseJson("[7]", JsonSyntax::Strict, limits).ok);
}

TEST(JsonReader, SizeLimitBoundary) {
    JsonLimits small;
    // The accepted text is exactly 10 bytes and the refused one 11, so the limit is inclusive.
    small.maxBytes = 10;
    EXPECT_TRUE(parseJson("[1,2,3,45]", JsonSyntax::Strict, small).ok);
    auto over = parseJson("[1,2,3,456]", JsonSyntax::Strict, small);
    EXPECT_FALSE(over.ok);
    // The reported offset equals the limit, which is the first byte that did not fit.
    EXPECT_EQ(over.errorOffset, 10u);

    // The default limit: 32 MiB exactly is parsed, one byte more is not.
    std::string text = "[" + std::string((32u << 20) - 2, ' ') + "]";
    ASSERT_EQ(text.size(), 33554432u);
    EXPECT_TRUE(parseJson(text).ok);
    // A trailing blank is legal JSON, so only the size can be the reason for the refusal that
    // follows.
    text.push_back(' ');
    EXPECT_FALSE(parseJson(text).ok);
}

TEST(JsonReader, StringsResolveEscapes) {
    auto r = parseJson(R"(["a\"b\\c\/d\b\f\n\r\t\u0001\u00e9\ud83d\ude00\u0000z"])");
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.root.at(0).text(), std::string("a\"b\\c/d\b\f\n\r\t\x01\xC3\xA9\xF0\x9F\x98\x80\0z", 21));
}

// Strings and white space are scanned in blocks: escapes and runs of every length and position,
// down to a text that ends right after its last token.
TEST(JsonReader, ScansRunsOfEveryLength) {
    for (std::size_t length = 0; length <= 40; ++length) {
        // The upper bound is inclusive so that the escape also lands right after the last letter,
        // next to the closing quote.
        for (std::size_t escape = 0; escape <= length; ++escape) {
            std::string plain;
            // Letters cycle through the alphabet, so a byte that is skipped, repeated or copied
            // from the wrong place changes the string and shows up in the comparison.
            for (std::size_t i = 0; i < length; ++i) plain += static_cast<char>('a' + i % 26);
            // For length 3 and escape 1 this gives ["a\nbc","abc"] with the escape written as two
            // characters. The second string has no escape and begins at a position that shifts
            // with the length, so both kinds of string are read at many offsets.
            const std::string text =
                "[\"" + plain.substr(0, escape) + "\\n" + plain.substr(escape) + "\",\"" + plain + "\"]";
            for (JsonSyntax syntax : {JsonSyntax::Strict, JsonSyntax::Relaxed}) {
                auto r = parseJson(text, syntax);
                ASSERT_TRUE(r.ok) << text << ": " << r.error;
                EXPECT_EQ(r.root.at(0).text(), plain.substr(0, escape) + "\n" + plain.substr(escape)) << text;
                EXPECT_EQ(r.root.at(1).text(), plain) << text;
            }
        }
        // Length 5 gives five spaces, two newlines and one tab. Length 0 gives nothing, so the
        // tokens then touch each other and the text ends on the closing brace.
        const std::string blanks =
            std::string(length, ' ') + std::string(length % 3, '\n') + std::string(length % 2, '\t');
        const std::string text =
            blanks + "{" + blanks + "\"k\"" + blanks + ":" + blanks + "\"v\"" + blanks + "}" + blanks;
        for (JsonSyntax syntax : {JsonSyntax::Strict, JsonSyntax::Relaxed}) {
            auto r = parseJson(text, syntax);
            ASSERT_TRUE(r.ok) << length << ": " << r.error;
            EXPECT_EQ(r.root.nameAt(0), "k");
            EXPECT_EQ(r.root.at(0).text(), "v");
        }
        // A control byte or a missing quote stops the scan where it stands.
        for (JsonSyntax syntax : {JsonSyntax::Strict, JsonSyntax::Relaxed}) {
            // The closing quote is still there, so the control byte is the only thing wrong with
            // the text. The relaxed syntax refuses it too.
            auto bad = parseJson("\"" + std::string(length, 'x') + "\x01\"", syntax);
            EXPECT_FALSE(bad.ok);
            // The opening quote is byte 0 and the letters are bytes 1 to length, which puts the
            // control byte at length + 1, or at 1 when there are no letters.
            EXPECT_EQ(bad.errorOffset, length + 1);
            EXPECT_FALSE(parseJson("\"" + std::string(length, 'x'), syntax).ok);
        }
    }
}

// Number values are the correctly rounded reading of their text, whatever path reads them.
TEST(JsonReader, NumberValuesAreCorrectlyRounded) {
    // The list mixes short decimals with values that need care, such as 9007199254740993, which is
    // 2 to the 53rd plus 1 and lies exactly between two doubles.
    std::vector<std::string> tokens = {"0",
                                       "-0",
                                       "-0.0",
                                       "0.1",
                                       "0.3",
                                       "2.675",
                                       "-1.005",
                                       "12.50",
                                       "123456789012345",
                                       "12345678901234.5",
                                       "0.000000000000001",
                                       "999999999999999",
                                       "9999999999999999",
                                       "0.30000000000000004",
                                       "9007199254740993",
                                       "1.5e3",
                                       "1E-7",
                                       "-2.5E+2",
                                       "4.35",
                                       "1.1"};
    // Every value of one to fifteen digits at every point position.
    std::uint64_t digits = 7;
    // The count is raised before the next digit is made from it, so the values run 7, 74, 741,
    // 7418 and so on. There is one value per length, and fifteen digits still fit both the 64-bit
    // integer and a double exactly.
    for (int count = 1; count <= 15; ++count, digits = digits * 10 + static_cast<std::uint64_t>(count * 7 % 10)) {
        const std::string text = std::to_string(digits);
        // The point needs a digit on both sides, since JSON allows neither .5 nor 1. in a number.
        // The value 741 gives 7.41 and 74.1, and the single digit 7 gives no token.
        for (std::size_t point = 1; point < text.size(); ++point) {
            tokens.push_back(text.substr(0, point) + "." + text.substr(point));
        }
    }
    std::string array = "[";
    // The array text is longer than one byte as soon as the first token is in, so every later
    // token gets a comma in front.
    for (const std::string& token : tokens) array += (array.size() > 1 ? "," : "") + token;
    auto r = parseJson(array + "]");
    ASSERT_TRUE(r.ok) << r.error;
    ASSERT_EQ(r.root.size(), tokens.size());
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        // The C library's strtod serves as the reference, and the comparison is exact, with no
        // tolerance.
        const double expected = std::strtod(tokens[i].c_str(), nullptr);
        EXPECT_EQ(r.root.at(i).number(), expected) << tokens[i];
        // Minus zero compares equal to zero, so the sign needs its own check for the tokens -0 and
        // -0.0.
        EXPECT_EQ(std::signbit(r.root.at(i).number()), std::signbit(expected)) << tokens[i];
    }
}

// A number beyond the double range is refused by every reader, as a number written too big is,
// at the number's first byte; underflow reads as 0 or a denormal.
TEST(JsonReader, NumbersBeyondTheDoubleRangeAreErrors) {
    // The message is taken from the reader itself, so the test demands one common wording without
    // spelling it out. It must not be empty, or it would say nothing about the error.
    const std::string tooBig = parseJson("[1e400]").error;
    ASSERT_FALSE(tooBig.empty());
    struct Case {
        std::string number;
        bool inRange;
    };
    // Digits and exponent have to be judged together: 10e308 is 1e309 and too big, while 0.1e309
    // is 1e308 and fits. Likewise 0.0000000002e318 is 2e308, and padding the exponent with zeros
    // does not change the value.
    const Case cases[] = {
        {"2e308", false},
        {"-2e308", false},
        {"1.8e308", false},
        {"10e308", false},
        {"2e0000000000308", false},
        {"0.0000000002e318", false},
        {"1." + std::string(400, '9') + "e308", false},
        {std::string(309, '9'), false},
        {"1e400", false},
        {"1.7976931348623157e308", true},
        {"-1.7976931348623158e308", true},  // rounds to the largest double
        {"0.1e309", true},
        {"1e-400", true},
        {"-1e-99999999999", true},
        {"5e-324", true},
        {"2.5e-320", true},
    };
    for (const Case& c : cases) {
        const double value = std::strtod(c.number.c_str(), nullptr);
        // Checks the table itself first: strtod gives an infinity on overflow, so a row with the
        // wrong flag stops the test here.
        ASSERT_EQ(std::isfinite(value), c.inRange) << c.number;
        // At the top and inside a member, where the compact pass and the member lookup also read it.
        const std::pair<std::string, std::size_t> texts[] = {{"[" + c.number + "]", 1},
                                                             {"{\"a\":" + c.number + "}", 5}};
        for (const auto& [text, offset] : texts) {
            SCOPED_TRACE("text: " + text.substr(0, 60));
            for (JsonSyntax syntax : {JsonSyntax::Strict, JsonSyntax::Relaxed}) {
                const engine::JsonParseResult read = parseJson(text, syntax);
                const engine::JsonParseResult full = engine::parseJsonFull(text, syntax, {});
                // An empty optional means that the fast parser did not settle the text, not that
                // the text is invalid. For numbers in range it may do either, so its result is
                // checked only when the number is too big.
                const std::optional<engine::JsonNode> fast = engine::parseJsonTree(text, syntax, {});
                if (c.inRange) {
                    ASSERT_TRUE(read.ok) << read.error;
                    EXPECT_TRUE(full.ok) << full.error;
                    EXPECT_EQ(read.root.at(0).number(), value);
                    // An accepted text has no error to compare, so the rest of the loop body is
                    // for refused numbers only.
                    continue;
                }
                EXPECT_FALSE(fast);
                for (const engine::JsonParseResult& r : {read, full}) {
                    EXPECT_FALSE(r.ok);
                    EXPECT_EQ(r.error, tooBig);
                    EXPECT_EQ(r.errorOffset, offset);
                }
            }
            const engine::CompactJsonResult compact = engine::parseCompactJson(text, "a");
            // Being compact includes being readable: a number out of range makes the text not
            // compact even though it has no white space.
            EXPECT_EQ(compact.compact, c.inRange);
            EXPECT_EQ(engine::isCompactJson(text), c.inRange);
            EXPECT_EQ(compact.parsed.ok, c.inRange);
            // Only the object form has a member to look up. For the array the lookup finds nothing
            // even when the number is in range.
            if (text[0] == '{') {
                EXPECT_EQ(engine::findTopLevelMemberText(text, "a").has_value(), c.inRange);
            }
        }
        // A number node made from such a text is no number the reader takes: it is written as null.
        EXPECT_EQ(engine::writeJson(engine::JsonNode::numberText(c.number)), c.inRange ? c.number : "null");
    }
}

TEST(JsonReader, EqualShortValuesKeepTheirKinds) {
    auto r = parseJson(R"([1,"1",1,"1",true,"true",null,"",1.0,"a",[],{},"a"])");
    ASSERT_TRUE(r.ok) << r.error;
    const engine::JsonKind kinds[] = {
        engine::JsonKind::Number, engine::JsonKind::String, engine::JsonKind::Number, engine::JsonKind::String,
        engine::JsonKind::Bool,   engine::JsonKind::String, engine::JsonKind::Null,   engine::JsonKind::String,
        engine::JsonKind::Number, engine::JsonKind::String, engine::JsonKind::Array,  engine::JsonKind::Object,
        engine::JsonKind::String,
    };
    ASSERT_EQ(r.root.size(), std::size(kinds));
    for (std::size_t i = 0; i < std::size(kinds); ++i) EXPECT_EQ(r.root.at(i).kind(), kinds[i]) << i;
    // The text 1.0 is kept apart from the earlier 1 although both have the same value.
    EXPECT_EQ(r.root.at(8).text(), "1.0");
    EXPECT_EQ(engine::writeJson(r.root), R"([1,"1",1,"1",true,"true",null,"",1.0,"a",[],{},"a"])");
    // Changing one of two equal containers leaves the other alone.
    engine::JsonNode root = r.root;
    root.mutableAt(10).append(engine::JsonNode::integer(1));
    EXPECT_EQ(r.root.at(10).size(), 0u);
    EXPECT_EQ(root.at(10).size(), 1u);
}

TEST(JsonReader, CompactCheck) {
    struct Case {
        std::string text;
        bool compact;
    };
    // White space counts only outside strings, and even one newline after the closing brace makes
    // a text not compact. The text must also be complete, strict JSON: an open object, a comment,
    // a raw bad byte or a trailing NUL gives false.
    const Case cases[] = {
        {R"({"data":{"a":[1,2]},"check":"ab"})", true},
        {R"({"s":"white space \" inside, \\"})", true},
        {"[]", true},
        {"0", true},
        {R"({"a": 1})", false},
        {"{\"a\":1}\n", false},
        {" {}", false},
        {"[1,\t2]", false},
        {"{\"a\":1} // c", false},
        {"{\"a\":1", false},
        {"", false},
        {"[\"\xFF\"]", false},
        {std::string("{}\0", 3), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("text: " + c.text);
        EXPECT_EQ(engine::isCompactJson(c.text), c.compact);
    }
}

TEST(JsonReader, TopLevelMemberText) {
    struct Case {
        std::string text;
        std::string name;
        std::optional<std::string> found;
    };
    const Case cases[] = {
        {R"({"data":{"a":1,"b":[2,3]},"check":"x"})", "data", R"({"a":1,"b":[2,3]})"},
        {R"({"data":{"a":1},"check":"x"})", "check", R"("x")"},
        {R"({"x":{"data":1},"data":2})", "data", "2"},
        {R"({"s":"}\"data\":","data":[{"k":"]"}]})", "data", R"([{"k":"]"}])"},
        {R"({"data":1,"data":2})", "data", "1"},
        {R"({"data":12.50e1})", "data", "12.50e1"},
        {R"({"data":null})", "data", "null"},
        {R"({"d\u0061ta":true})", "data", "true"},
        {"{ \"data\" :\n {\"a\" : 1} , \"z\":0}", "data", "{\"a\" : 1}"},
        {R"({"a":1})", "data", std::nullopt},
        {R"({"data":1)", "data", std::nullopt},
        {R"({"data":1} x)", "data", std::nullopt},
        {R"([{"data":1}])", "data", std::nullopt},
        {R"("data")", "data", std::nullopt},
        {R"({"Data":1})", "data", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("text: " + c.text);
        auto found = engine::findTopLevelMemberText(c.text, c.name);
        // A mismatch ends the test here, so the expected value is read below only when it exists.
        ASSERT_EQ(found.has_value(), c.found.has_value());
        if (found) {
            EXPECT_EQ(std::string(*found), *c.found);
        }
    }
}

// The one-pass check answers as the three separate ones, on good texts and on every fault.
TEST(JsonReader, CompactParseAgreesWithTheSeparateChecks) {
    // These 257 arrays sit inside an object further down, which makes 258 levels against a default
    // limit of 256.
    const std::string deep = std::string(257, '[') + std::string(257, ']');
    const std::string longInteger = "{\"data\":{\"n\":" + std::string(320, '7') + "},\"check\":1}";
    const std::string texts[] = {
        R"({"data":{"a":1,"b":[2,3]},"check":"x"})",
        R"({"x":{"data":1},"data":{"k":[]},"data":{}})",
        R"({"s":"}\"data\":","data":[{"k":"]"}]})",
        R"({"d\u0061ta":{"e":"\ud83d\ude00"},"check":""})",
        R"({"data":{"lone":"\ud800"}})",
        R"({"data":{}})",
        R"({"data":12.50e1})",
        R"({"a":1})",
        R"([{"data":1}])",
        "{\"data\": {}}",
        "{\"data\":{}}\n",
        "{\"data\":{\"s\":\"a b\tc\"}}",
        "{\"data\":{\"s\":\"\xFF\"}}",
        std::string("{\"data\":{}}\0", 12),
        R"({"data":{})",
        R"({"data":1e400})",
        longInteger,
        "{\"data\":" + deep + "}",
        "",
    };
    for (const std::string& text : texts) {
        SCOPED_TRACE("text: " + text.substr(0, 80));
        const engine::CompactJsonResult read = engine::parseCompactJson(text, "data");
        // A text that is not compact only has to be recognised as such by both. The other fields
        // are compared for compact texts alone.
        ASSERT_EQ(read.compact, engine::isCompactJson(text));
        if (!read.compact) continue;
        const engine::JsonParseResult parsed = engine::parseJson(text);
        // A mismatch must stop the test, because the flag decides whether trees or only error and
        // offset are compared.
        ASSERT_EQ(read.parsed.ok, parsed.ok);
        EXPECT_EQ(read.parsed.error, parsed.error);
        EXPECT_EQ(read.parsed.errorOffset, parsed.errorOffset);
        if (!parsed.ok) continue;
        // The trees are compared through their written form, which shows names, order and number
        // texts.
        EXPECT_EQ(engine::writeJson(read.parsed.root), engine::writeJson(parsed.root));
        // When the member is absent, as in {"a":1}, both sides have to report it as absent.
        EXPECT_EQ(read.memberText, engine::findTopLevelMemberText(text, "data"));
    }
}

}  // namespace
