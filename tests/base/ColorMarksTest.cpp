#include <gtest/gtest.h>

#include "base/ColorMarks.h"

namespace {

using engine::Color3B;

constexpr long kBase = -1;  // a mark whose letter is no colour letter: the label's base colour

struct Span {
    int from, to;
    long rgb;
};

struct Case {
    const char* text;
    const char* shown;
    std::vector<Span> marks;
};

TEST(ColorMarksTest, ParsesMarksFromTheLeftUntilAMalformedOne) {
    const Case cases[] = {
        {"12345678[y:abc]123456", "12345678abc123456", {{8, 11, 0xFFFF00}}},
        {"[r:a]b[g:c]", "abc", {{0, 1, 0xFF0000}, {2, 3, 0x00FF00}}},
        {"[b-x][o-y][w-z]", "xyz", {{0, 1, 0x00FFFF}, {1, 2, 0xFF5C26}, {2, 3, 0xFFFFFF}}},
        {"[g:]x", "x", {{0, 0, 0x00FF00}}},
        // Any other letter still makes a mark, in the base colour.
        {"[q:words]", "words", {{0, 5, kBase}}},
        {"[Y:upper]", "upper", {{0, 5, kBase}}},
        {"[AB]Cool", "Cool", {{0, 0, kBase}}},
        // A "[" without a "]" at least three characters on ends the reading: the rest shows as written.
        {"abc[y:def", "abc[y:def", {}},
        {"[y]abc]", "[y]abc]", {}},
        {"[c]", "[c]", {}},
        {"ab[c]d[y:x]", "ab[c]d[y:x]", {}},
        {"[r:a]b[c]d[y:x]", "ab[c]d[y:x]", {{0, 1, 0xFF0000}}},
        {"[", "[", {}},
        {"", "", {}},
        // A "]" before the first "[" is plain text.
        {"x]y[g:z]", "x]yz", {{3, 4, 0x00FF00}}},
        // Marks do not nest: the first "]" ends the mark.
        {"[r:a[g:b]c]", "a[g:bc]", {{0, 5, 0xFF0000}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        ColorMarkedText parsed = ColorMarks::parse(c.text);
        EXPECT_EQ(parsed.shown, c.shown);
        ASSERT_EQ(parsed.marks.size(), c.marks.size());
        for (size_t i = 0; i < c.marks.size(); ++i) {
            EXPECT_EQ(parsed.marks[i].from, c.marks[i].from);
            EXPECT_EQ(parsed.marks[i].to, c.marks[i].to);
            EXPECT_EQ(parsed.marks[i].colorLetter, c.marks[i].rgb != kBase);
            if (c.marks[i].rgb != kBase) {
                EXPECT_EQ(long(parsed.marks[i].color.toRGB()), c.marks[i].rgb);
            }
        }
    }
}

TEST(ColorMarksTest, PositionsCountCharactersNotBytes) {
    // "é" and "ß" take two bytes, "金" and the full-width colon three.
    ColorMarkedText parsed = ColorMarks::parse("é[r:ü]ß[y：金]!");
    EXPECT_EQ(parsed.shown, "éüß金!");
    EXPECT_EQ(parsed.length, 5);
    ASSERT_EQ(parsed.marks.size(), 2u);
    EXPECT_EQ(parsed.marks[0].from, 1);
    EXPECT_EQ(parsed.marks[0].to, 2);
    EXPECT_EQ(parsed.marks[1].from, 3);
    EXPECT_EQ(parsed.marks[1].to, 4);
}

TEST(ColorMarksTest, WholeMarkOnlyWhenTheMarkSpansTheText) {
    Color3B color;
    EXPECT_TRUE(ColorMarks::isWholeMark("[g:words]", color));
    EXPECT_EQ(color, Color3B(0, 255, 0));
    color = Color3B(1, 2, 3);
    EXPECT_TRUE(ColorMarks::isWholeMark("[q:words]", color));
    EXPECT_EQ(color, Color3B(1, 2, 3)) << "no colour letter: the given colour stays";
    for (const char* text : {"[g:words] more", "x[g:words]", "[AB]Cool", "[c]", "[g:", ""}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(ColorMarks::isWholeMark(text, color));
    }
}

}  // namespace
