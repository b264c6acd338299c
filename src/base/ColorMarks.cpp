#include "base/ColorMarks.h"

namespace {

bool isContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// The byte just past the character that starts at i (a lone continuation byte counts as one).
size_t nextCharacter(const std::string& text, size_t i) {
    ++i;
    while (i < text.size() && isContinuation(static_cast<unsigned char>(text[i]))) ++i;
    return i;
}

int characterCount(const std::string& text, size_t from, size_t to) {
    int count = 0;
    for (size_t i = from; i < to; ++i) {
        if (!isContinuation(static_cast<unsigned char>(text[i]))) ++count;
    }
    return count;
}

// The mark that starts with the "[" at open: where its marked text starts and where its "]" is.
// False when no "]" follows, or the first one is less than three characters after the "[".
bool markAt(const std::string& text, size_t open, size_t& innerBegin, size_t& close) {
    close = text.find(']', open + 1);
    if (close == std::string::npos) return false;
    // "[", the letter and the dropped character come before the marked text.
    size_t at = open;
    for (int skipped = 0; skipped < 3; ++skipped) {
        at = nextCharacter(text, at);
        if (at > close) return false;
    }
    innerBegin = at;
    return true;
}

}  // namespace

bool ColorMarks::colorOfLetter(char letter, engine::Color3B& color) {
    switch (letter) {
        case 'b':
            color = engine::Color3B(0, 255, 255);
            return true;
        case 'g':
            color = engine::Color3B(0, 255, 0);
            return true;
        case 'o':
            color = engine::Color3B(255, 92, 38);
            return true;
        case 'r':
            color = engine::Color3B(255, 0, 0);
            return true;
        case 'w':
            color = engine::Color3B(255, 255, 255);
            return true;
        case 'y':
            color = engine::Color3B(255, 255, 0);
            return true;
        default:
            return false;
    }
}

ColorMarkedText ColorMarks::parse(const std::string& text) {
    ColorMarkedText result;
    result.shown.reserve(text.size());
    size_t rest = 0;
    for (;;) {
        const size_t open = text.find('[', rest);
        size_t innerBegin = 0;
        size_t close = 0;
        if (open == std::string::npos || !markAt(text, open, innerBegin, close)) break;
        result.shown.append(text, rest, open - rest);
        result.length += characterCount(text, rest, open);
        ColorMarkSpan span;
        span.from = result.length;
        span.colorLetter = colorOfLetter(text[open + 1], span.color);
        result.shown.append(text, innerBegin, close - innerBegin);
        result.length += characterCount(text, innerBegin, close);
        span.to = result.length;
        result.marks.push_back(span);
        rest = close + 1;
    }
    result.shown.append(text, rest, std::string::npos);
    result.length += characterCount(text, rest, text.size());
    return result;
}

bool ColorMarks::isWholeMark(const std::string& text, engine::Color3B& color) {
    size_t innerBegin = 0;
    size_t close = 0;
    if (text.empty() || text[0] != '[' || !markAt(text, 0, innerBegin, close) || close + 1 != text.size()) return false;
    colorOfLetter(text[1], color);
    return true;
}
