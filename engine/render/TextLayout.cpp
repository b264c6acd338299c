#include "engine/render/TextLayout.h"

#include <algorithm>
#include <cmath>

namespace engine {

bool isCJK(char32_t c) {
    return (c >= 0x1100 && c <= 0x11FF) || (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xA960 && c <= 0xA97F) ||
           (c >= 0xAC00 && c <= 0xD7FF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) ||
           (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x2FA1F);
}

namespace {

bool isSpace(char32_t c) { return c == U' ' || c == U'\t' || c == 0x3000; }

struct Line {
    size_t begin = 0, end = 0;  // code range, end exclusive, without the break
};

}  // namespace

LayoutResult layoutText(const LayoutInput& in) {
    LayoutResult out;
    const std::u32string& text = in.text;
    std::vector<GlyphMetrics> metrics(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != U'\n') metrics[i] = in.metrics(text[i]);
    }
    // Pen advance from code i to code i + 1 (kerning with the next code, and the extra spacing).
    auto advanceAfter = [&](size_t i, size_t lineEnd) {
        const GlyphMetrics& g = metrics[i];
        if (!g.present) return 0.0f;
        float a = g.advance;
        if (i + 1 < lineEnd) {
            if (in.kerning) a += in.kerning(text[i], text[i + 1]);
            a += in.additionalKerning;
        }
        return a;
    };
    // Visible width of a range: pen advances, but the last letter counts to its right edge when
    // that is wider than its advance.
    auto rangeWidth = [&](size_t begin, size_t end) {
        float pen = 0, right = 0;
        for (size_t i = begin; i < end; ++i) {
            const GlyphMetrics& g = metrics[i];
            if (g.drawable) right = std::max(right, pen + g.left + g.width);
            pen += advanceAfter(i, end);
        }
        return std::max(pen, right);
    };

    // Split into lines.
    std::vector<Line> lines;
    size_t lineStart = 0;
    auto pushLine = [&](size_t begin, size_t end) {
        // Trailing blanks of a wrapped line take no room.
        while (end > begin && isSpace(text[end - 1])) --end;
        lines.push_back({begin, end});
    };
    for (size_t i = 0; i <= text.size(); ++i) {
        if (i < text.size() && text[i] != U'\n') continue;
        // Paragraph [lineStart, i).
        size_t begin = lineStart;
        if (in.maxWidth <= 0) {
            lines.push_back({begin, i});
        } else {
            while (begin < i) {
                size_t end = begin;
                size_t lastBreak = begin;  // a break opportunity: the end of the line up to here
                size_t k = begin;
                while (k < i) {
                    // Take the next unit: a word (with its trailing spaces) or a single CJK code.
                    size_t unitEnd = k;
                    if (isCJK(text[k]) || isSpace(text[k])) {
                        unitEnd = k + 1;
                    } else {
                        while (unitEnd < i && !isSpace(text[unitEnd]) && !isCJK(text[unitEnd])) ++unitEnd;
                    }
                    size_t visibleEnd = unitEnd;
                    while (visibleEnd > begin && isSpace(text[visibleEnd - 1])) --visibleEnd;
                    if (visibleEnd > begin && rangeWidth(begin, visibleEnd) > in.maxWidth + 0.001f) break;
                    k = unitEnd;
                    lastBreak = k;
                }
                end = lastBreak;
                if (end == begin) {
                    // A single unit wider than the line: cut it between codes, at least one per line.
                    end = begin + 1;
                    while (end < i && rangeWidth(begin, end + 1) <= in.maxWidth + 0.001f) ++end;
                }
                pushLine(begin, end);
                begin = end;
                while (begin < i && isSpace(text[begin])) ++begin;  // blanks at a wrap vanish
            }
            if (lineStart == i) lines.push_back({i, i});  // an empty paragraph is an empty line
        }
        lineStart = i + 1;
    }
    if (lines.empty()) lines.push_back({0, 0});

    std::vector<float> widths;
    float widest = 0;
    for (const Line& line : lines) {
        widths.push_back(rangeWidth(line.begin, line.end));
        widest = std::max(widest, widths.back());
    }
    out.lines = static_cast<int>(lines.size());
    float textHeight = in.lineHeight * static_cast<float>(lines.size());
    out.width = in.maxWidth > 0 ? in.maxWidth : std::ceil(widest);
    out.height = in.boxHeight > 0 ? in.boxHeight : textHeight;
    float top = out.height;  // the first line's top
    if (in.boxHeight > 0) {
        if (in.vAlign == TextVAlignment::Center)
            top = (out.height + textHeight) / 2;
        else if (in.vAlign == TextVAlignment::Bottom)
            top = textHeight;
    }
    for (size_t n = 0; n < lines.size(); ++n) {
        const Line& line = lines[n];
        float x = 0;
        if (in.hAlign == TextHAlignment::Center)
            x = (out.width - widths[n]) / 2;
        else if (in.hAlign == TextHAlignment::Right)
            x = out.width - widths[n];
        float lineTop = top - in.lineHeight * static_cast<float>(n);
        for (size_t i = line.begin; i < line.end; ++i) {
            const GlyphMetrics& g = metrics[i];
            if (g.drawable) {
                PlacedLetter letter;
                letter.index = i;
                letter.code = text[i];
                letter.line = static_cast<int>(n);
                letter.x = std::round(x + g.left);
                letter.y = std::round(lineTop - g.topFromLine - g.height);
                letter.glyph = g;
                out.letters.push_back(letter);
            }
            x += advanceAfter(i, line.end);
        }
    }
    return out;
}

}  // namespace engine
