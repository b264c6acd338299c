// The fast path against the full reader: for every text it settles, the same tree; every other text
// goes to the full reader.

#include "engine/json/JsonTreeParser.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "engine/json/JsonFullReader.h"
#include "engine/json/JsonWriter.h"

namespace {

using engine::JsonKind;
using engine::JsonLimits;
using engine::JsonNode;
using engine::JsonSyntax;

// Kinds, names, texts as stored and number values to the bit.
::testing::AssertionResult sameTree(const JsonNode& a, const JsonNode& b, const std::string& path = "$") {
    // Kinds are compared first, so the accessors below run on two nodes of one kind. The first
    // difference ends the walk, and its message starts with the path to the node.
    if (a.kind() != b.kind()) return ::testing::AssertionFailure() << path << ": kinds differ";
    if (a.text() != b.text()) return ::testing::AssertionFailure() << path << ": texts differ";
    if (a.boolean() != b.boolean()) return ::testing::AssertionFailure() << path << ": booleans differ";
    const double x = a.number();
    const double y = b.number();
    // Comparing bytes tells 0.0 from -0.0, which the == operator treats as equal.
    if (std::memcmp(&x, &y, sizeof x) != 0) return ::testing::AssertionFailure() << path << ": values differ";
    // Equal sizes are needed before the loop, which uses one index for both nodes.
    if (a.size() != b.size()) return ::testing::AssertionFailure() << path << ": sizes differ";
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a.nameAt(i) != b.nameAt(i)) return ::testing::AssertionFailure() << path << ": names differ at " << i;
        // The path is built from positions, not names, since an object may hold the same name
        // twice. $/1/0 is the first child of the root's second child.
        auto inner = sameTree(a.at(i), b.at(i), path + "/" + std::to_string(i));
        if (!inner) return inner;
    }
    return ::testing::AssertionSuccess();
}

// Checks one text both ways; returns whether the fast path settled it.
bool compareReaders(const std::string& text, JsonSyntax syntax, const JsonLimits& limits = {}) {
    // The full reader's result is the reference. The fast parser may decline, which leaves the
    // optional empty.
    const std::optional<JsonNode> fast = engine::parseJsonTree(text, syntax, limits);
    const engine::JsonParseResult full = engine::parseJsonFull(text, syntax, limits);
    // The demand runs one way: the fast parser may decline a text that is valid, but it must not
    // settle one that the full reader refuses.
    if (fast) {
        EXPECT_TRUE(full.ok) << "settled a text the full reader refuses (" << full.error << ")";
        if (full.ok) {
            EXPECT_TRUE(sameTree(*fast, full.root));
        }
    }
    // parseJson must give the full reader's outcome, error and offset whichever path was taken, so
    // a caller cannot tell the paths apart.
    const engine::JsonParseResult result = engine::parseJson(text, syntax, limits);
    EXPECT_EQ(result.ok, full.ok);
    EXPECT_EQ(result.error, full.error);
    EXPECT_EQ(result.errorOffset, full.errorOffset);
    if (result.ok && full.ok) {
        EXPECT_TRUE(sameTree(result.root, full.root));
        EXPECT_EQ(engine::writeJson(result.root), engine::writeJson(full.root));
    }
    // The result lets a caller count the texts settled by the fast path. It is not a verdict, as
    // mismatches are recorded by the checks above.
    return fast.has_value();
}

const std::vector<std::string>& awkwardDocuments() {
    // Built once on first use and then shared. The order matters: the entries at index 0 and index
    // 9 are picked out by number in the test below, so new texts belong at the end. Number rows
    // include values past 64 bits, such as 18446744073709551617, and long digit runs where a
    // shortcut for small numbers does not apply.
    static const std::vector<std::string> documents = {
        R"({"a":1,"a":2,"":{"x":[[],{},[{}]]},"z":"\"\\\/\u2028"})",
        " \t\r\n{ \"k\" : [ 1 , 2.50 , -0 , -0.0 , 1E+2 , 1e-400 ] , \"e\" : { } , \"l\" : [ ] } \n",
        "[0,-1,12.5,1.5e3,2.675,-1.005,9007199254740993,18446744073709551617,123456789012345678901234567890]",
        "[1e22,1e23,4.35e-22,1e-22,0.1e23,123456789012345678e3,0.000000000000000000001,1e308,-1e-307]",
        "[9999999999999999999,99999999999999999999,0.30000000000000004,5e-324,2.2250738585072014e-308]",
        R"(["\u0041\u00e9\u4e2d\ud83d\ude00","\b\f\n\r\t","\u0000z","\uFFFF\uD7FF\uE000"])",
        "[\"\xC3\xA9\xE4\xB8\xAD\xF0\x9F\x98\x80\",\"plain text that is longer than sixteen bytes\"]",
        "[\"\xFF\",\"\xC0\x80\",\"\xED\xA0\x80\",\"\xC3\",\"\xF4\x90\x80\x80\"]",
        R"(["\ude00","\ud83d","\ud83dx","\ud83d\u0041"])",
        "/* head */ {\"a\" : [1, /* mid */ 2] // tail\n, \"b\": /**/ true /***/}// end",
        "{\"a\":1} /* open",
        "[1,2] / 3",
        "[true,false,null,\"true\",[true],{\"n\":null}]",
        "[1,]",
        "{\"a\":1,}",
        "[01]",
        "[1.]",
        "[.5]",
        "[-]",
        "[1e]",
        "[1e+]",
        "[+1]",
        "[1e309]",
        "[10e308]",
        "[0.1e309]",
        "[1e-99999999999]",
        "[1e0000000000000000000000000001]",
        "[" + std::string(310, '9') + "]",
        "[0." + std::string(400, '0') + "1]",
        "[tru]",
        "[nulll]",
        "{\"a\" 1}",
        "{\"a\":}",
        "{1:2}",
        "\"a\tb\"",
        std::string("[1]\0", 4),
        std::string("[\"a\0b\"]", 7),
        std::string("[1, // c\0\n2]", 12),
        "",
        "   ",
        "{}{}",
        R"(["\x"])",
        R"(["\u12"])",
        R"(["\u12G4"])",
    };
    return documents;
}

TEST(JsonTreeParser, AwkwardDocumentsReadAsTheFullReaderReadsThem) {
    std::size_t settled = 0;
    for (const std::string& text : awkwardDocuments()) {
        for (JsonSyntax syntax : {JsonSyntax::Strict, JsonSyntax::Relaxed}) {
            SCOPED_TRACE((syntax == JsonSyntax::Strict ? "strict: " : "relaxed: ") + text);
            // Counts each pair of text and syntax, so one text can add up to 2.
            settled += compareReaders(text, syntax) ? 1 : 0;
        }
    }
    // The common forms take the fast path.
    EXPECT_GE(settled, 20u);
    EXPECT_TRUE(engine::parseJsonTree(awkwardDocuments()[0], JsonSyntax::Strict, {}));
    // The entry with comments is settled only under the relaxed syntax, so the fast path has to
    // handle comments itself.
    EXPECT_TRUE(engine::parseJsonTree(awkwardDocuments()[9], JsonSyntax::Relaxed, {}));
}

// Every cut and every byte changed to one of a few troublesome ones: either both readers refuse the
// text with the same error, or both give the same tree.
TEST(JsonTreeParser, CutsAndChangedBytesAgree) {
    const std::string base =
        "{\"id\":12,\"n\":\"a\\\"b\\u00e9\xC3\xA9\",\"v\":[-1.5e3,0,true,null,{}],\"s\":\"0123456789abcdefgh\"}";
    // The loop below walks the array itself, not a C string, so the NUL in the middle does not end
    // it.
    const char replacements[] = {'"', '\\', ',', ':', '[',  ']',  '{',    '}',    '0',    '-', '.',
                                 'e', '/',  '*', ' ', '\n', '\0', '\x01', '\xFF', '\xC3', 'u', 'x'};
    for (JsonSyntax syntax : {JsonSyntax::Strict, JsonSyntax::Relaxed}) {
        // Both ends are included: cut 0 is the empty text and the last cut is the whole document.
        for (std::size_t cut = 0; cut <= base.size(); ++cut) {
            SCOPED_TRACE("cut at " + std::to_string(cut));
            compareReaders(base.substr(0, cut), syntax);
        }
        for (std::size_t i = 0; i < base.size(); ++i) {
            for (char c : replacements) {
                std::string text = base;
                // The byte is overwritten, not inserted, so the length stays the same. Where the
                // byte already has that value, the unchanged document is compared again.
                text[i] = c;
                SCOPED_TRACE("byte " + std::to_string(i) + " changed: " + text);
                compareReaders(text, syntax);
            }
        }
    }
}

TEST(JsonTreeParser, LimitsAreLeftToTheFullReader) {
    JsonLimits limits;
    limits.maxDepth = 3;
    limits.maxValues = 6;
    // The texts stand on both sides of each limit. [[[1]]] has depth 3 and [[[[1]]]] has 4; the
    // list of five numbers makes 6 values with its array, and the list of six makes 7.
    for (const char* text : {"[[[1]]]", "[[[[1]]]]", "[1,2,3,4,5]", "[1,2,3,4,5,6]", "{\"a\":{\"b\":{}}}"}) {
        SCOPED_TRACE(text);
        compareReaders(text, JsonSyntax::Strict, limits);
    }
    // Past a limit the fast parser returns nothing, and the error comes from the full reader.
    EXPECT_FALSE(engine::parseJsonTree("[[[[1]]]]", JsonSyntax::Strict, limits));
    EXPECT_FALSE(engine::parseJsonTree("[1,2,3,4,5,6]", JsonSyntax::Strict, limits));
}

}  // namespace
