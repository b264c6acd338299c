#include "engine/render/TextLayout.h"

#include <gtest/gtest.h>

#include "engine/base/Utf8.h"

namespace engine {
namespace {

// Every letter 10 wide (8 of pixels), CJK 20; spaces have no pixels; 'Z' is missing.
GlyphMetrics fakeMetrics(char32_t c) {
    GlyphMetrics g;
    if (c == U'Z') return g;
    g.present = true;
    g.advance = isCJK(c) ? 20 : 10;
    g.drawable = c != U' ';
    g.width = g.advance - 2;
    g.height = 10;
    g.topFromLine = 2;
    return g;
}

LayoutResult run(const std::string& text, float maxWidth = 0, TextHAlignment h = TextHAlignment::Left,
                 float boxHeight = 0, TextVAlignment v = TextVAlignment::Top, float extra = 0) {
    LayoutInput in;
    in.text = decodeUtf8(text);
    in.metrics = fakeMetrics;
    in.lineHeight = 14;
    in.maxWidth = maxWidth;
    in.boxHeight = boxHeight;
    in.hAlign = h;
    in.vAlign = v;
    in.additionalKerning = extra;
    return layoutText(in);
}

std::vector<int> linesOf(const LayoutResult& r) {
    std::vector<int> lines;
    for (const PlacedLetter& l : r.letters) lines.push_back(l.line);
    return lines;
}

TEST(TextLayout, MeasuresOneLineWithSpacing) {
    LayoutResult r = run("abc");
    EXPECT_EQ(r.lines, 1);
    EXPECT_EQ(r.width, 30);
    EXPECT_EQ(r.height, 14);
    ASSERT_EQ(r.letters.size(), 3u);
    EXPECT_EQ(r.letters[1].x, 10);
    EXPECT_EQ(r.letters[0].y, 2);  // 14 - 2 - 10
    // Extra spacing goes between letters only.
    EXPECT_EQ(run("abc", 0, TextHAlignment::Left, 0, TextVAlignment::Top, 3).width, 36);
    // A missing code takes no room; the newline makes a second line.
    LayoutResult two = run("aZb\ncd");
    EXPECT_EQ(two.lines, 2);
    EXPECT_EQ(two.width, 20);
    EXPECT_EQ(two.height, 28);
    EXPECT_EQ(two.letters[0].y, 16);  // first line: 28 - 2 - 10
    EXPECT_EQ(two.letters[2].y, 2);   // second line: 28 - 14 - 2 - 10
}

TEST(TextLayout, WrapsBetweenWordsCJKAndInsideLongWords) {
    struct Case {
        const char* text;
        float width;
        std::vector<int> lines;
        int lineCount;
    } cases[] = {
        {"ab cd ef", 50, {0, 0, 0, 0, 1, 1}, 2},  // "ab cd" fits 50, "ef" wraps
        {"ab cd ef", 40, {0, 0, 1, 1, 2, 2}, 3},
        {"abcdefgh", 35, {0, 0, 0, 1, 1, 1, 2, 2}, 3},               // no break: cut by letters
        {"\xE4\xB8\xAD\xE6\x96\x87\xE5\xAD\x97", 45, {0, 0, 1}, 2},  // CJK breaks anywhere
        {"ab\xE4\xB8\xAD"
         "cd",
         45,
         {0, 0, 0, 1, 1},
         2},
        {"a\n\nb", 100, {0, 2}, 3},
    };
    for (const Case& c : cases) {
        LayoutResult r = run(c.text, c.width);
        EXPECT_EQ(linesOf(r), c.lines) << c.text << " at " << c.width;
        EXPECT_EQ(r.lines, c.lineCount) << c.text;
        EXPECT_EQ(r.width, c.width);
        EXPECT_EQ(r.height, 14.0f * c.lineCount);
    }
}

TEST(TextLayout, AlignsLinesInTheBox) {
    // Box 100 x 60; "ab" is 20 wide, two lines are 28 tall.
    struct Case {
        TextHAlignment h;
        TextVAlignment v;
        float x, y;  // of the first letter
    } cases[] = {
        {TextHAlignment::Left, TextVAlignment::Top, 0, 60 - 12},
        {TextHAlignment::Center, TextVAlignment::Center, 40, 44 - 12},
        {TextHAlignment::Right, TextVAlignment::Bottom, 80, 28 - 12},
    };
    for (const Case& c : cases) {
        LayoutResult r = run("ab\nab", 100, c.h, 60, c.v);
        ASSERT_EQ(r.letters.size(), 4u);
        EXPECT_EQ(r.letters[0].x, c.x);
        EXPECT_EQ(r.letters[0].y, c.y);
        EXPECT_EQ(r.height, 60);
    }
    // Centred text without a width centres each line in the widest.
    LayoutResult r = run("abcd\nab", 0, TextHAlignment::Center);
    EXPECT_EQ(r.letters[4].x, 10);
}

}  // namespace
}  // namespace engine
