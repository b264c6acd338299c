// UTF-8 reading, checking, repairing and encoding.
#include <gtest/gtest.h>

#include "engine/base/Utf8.h"

namespace engine {
namespace {

TEST(Utf8, DecodesAndReplacesMalformedSequences) {
    // The literals are split after \xFF because a hex escape takes in every hex digit that
    // follows, and the letters a to f are hex digits.
    struct Case {
        std::string text;
        std::u32string expected;
    } cases[] = {
        {"abc", U"abc"},
        {"\xE4\xB8\xAD\xE6\x96\x87", U"\u4E2D\u6587"},
        {"\xF0\x9F\x98\x80", U"\U0001F600"},
        {"a\xFF"
         "b",
         U"a\uFFFDb"},
        {"\xE4\xB8", U"\uFFFD\uFFFD"},            // truncated
        {"\xC0\xAF", U"\uFFFD\uFFFD"},            // overlong
        {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},  // surrogate
    };
    // Each byte that fits no valid sequence gives its own U+FFFD, so a truncated E4 B8 gives two
    // and the three bytes of an encoded surrogate give three.
    for (const Case& c : cases) EXPECT_EQ(decodeUtf8(c.text), c.expected) << c.text;
    EXPECT_EQ(encodeUtf8(U"\u4E2Dx\U0001F600"),
              "\xE4\xB8\xAD"
              "x\xF0\x9F\x98\x80");
}

TEST(Utf8, FindsAndReplacesTheFirstInvalidByte) {
    struct Case {
        std::string text;
        size_t firstInvalid;
        std::string repaired;
    } cases[] = {
        {"", std::string::npos, ""},
        {"plain ascii text, longer than eight", std::string::npos, "plain ascii text, longer than eight"},
        {"12345678\x80", 8, "12345678\xEF\xBF\xBD"},  // just past a whole ASCII word
        {"\xE4\xB8\xAD"
         "abcdefgh\xFF",
         11,
         "\xE4\xB8\xAD"
         "abcdefgh\xEF\xBF\xBD"},
        {"ab\xF4\x90\x80\x80", 2, "ab\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},  // past U+10FFFF
        {"\xF0\x9F\x98", 0, "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},                      // cut short
    };
    for (const Case& c : cases) {
        // The offset counts bytes and points at the start of the bad sequence: a three-byte
        // character and eight letters put \xFF at 3 + 8 = 11, while the cut-short F0 9F 98 is
        // reported at 0, where it begins.
        EXPECT_EQ(firstInvalidUtf8(c.text), c.firstInvalid) << c.text;
        EXPECT_EQ(replaceInvalidUtf8(c.text), c.repaired) << c.text;
    }
}

}  // namespace
}  // namespace engine
