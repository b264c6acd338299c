#pragma once
// Lays a text out in lines: wrapping at a maximum width (between words, and between any two
// CJK characters), alignment in a box, extra spacing between letters. Works on metrics only, so
// the same code serves TrueType, bitmap-font and char-map labels.

#include <functional>
#include <string>
#include <vector>

namespace engine {

enum class TextHAlignment { Left, Center, Right };
enum class TextVAlignment { Top, Center, Bottom };

struct GlyphMetrics {
    bool present = false;   // the font has the code (a missing code takes no room)
    bool drawable = false;  // it has pixels
    float advance = 0;
    float left = 0;         // bitmap's left edge from the pen
    float topFromLine = 0;  // bitmap's top edge, down from the line's top
    float width = 0, height = 0;
    int page = 0;
    float srcX = 0, srcY = 0;  // pixel rectangle in the page, from its top-left
};

struct LayoutInput {
    std::u32string text;
    std::function<GlyphMetrics(char32_t)> metrics;
    std::function<float(char32_t, char32_t)> kerning;  // may be empty
    float lineHeight = 0;
    float maxWidth = 0;   // 0: no wrapping
    float boxHeight = 0;  // 0: as tall as the lines
    TextHAlignment hAlign = TextHAlignment::Left;
    TextVAlignment vAlign = TextVAlignment::Top;
    float additionalKerning = 0;
};

struct PlacedLetter {
    size_t index = 0;  // position of the code in the text
    char32_t code = 0;
    int line = 0;
    float x = 0, y = 0;  // bottom-left of the letter's picture in the label, y up
    GlyphMetrics glyph;
};

struct LayoutResult {
    std::vector<PlacedLetter> letters;  // only drawable letters
    float width = 0;                    // the label's content size: widest line (or maxWidth), lines (or boxHeight)
    float height = 0;
    int lines = 0;
};

LayoutResult layoutText(const LayoutInput& input);

// True for code points that may break a line on either side (CJK ideographs, kana, hangul,
// full-width forms).
bool isCJK(char32_t code);

}  // namespace engine
