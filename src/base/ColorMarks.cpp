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

// A well-formed mark starting with the "[" at open: where its marked text starts and ends and
// where the closing "]" is. False when the "[" starts no mark.
bool markAt(const std::string& text, size_t open, size_t& innerBegin, size_t& close, engine::Color3B& color) {
    size_t letter = open + 1;
    if (letter >= text.size() || !ColorMarks::colorOfLetter(text[letter], color)) return false;
    size_t dropped = letter + 1;
    if (dropped >= text.size() || text[dropped] == ']') return false;
    innerBegin = nextCharacter(text, dropped);
    close = text.find(']', innerBegin);
    return close != std::string::npos;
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
    size_t plainBegin = 0;
    size_t search = 0;
    while (true) {
        size_t open = text.find('[', search);
        if (open == std::string::npos) break;
        size_t innerBegin = 0;
        size_t close = 0;
        engine::Color3B color;
        if (!markAt(text, open, innerBegin, close, color)) {
            search = open + 1;  // a plain "["
            continue;
        }
        result.shown.append(text, plainBegin, open - plainBegin);
        result.length += characterCount(text, plainBegin, open);
        ColorMarkSpan span;
        span.from = result.length;
        result.shown.append(text, innerBegin, close - innerBegin);
        result.length += characterCount(text, innerBegin, close);
        span.to = result.length;
        span.color = color;
        result.marks.push_back(span);
        plainBegin = search = close + 1;
    }
    result.shown.append(text, plainBegin, std::string::npos);
    result.length += characterCount(text, plainBegin, text.size());
    return result;
}

bool ColorMarks::isWholeMark(const std::string& text, engine::Color3B& color) {
    size_t innerBegin = 0;
    size_t close = 0;
    if (text.empty() || text[0] != '[' || !markAt(text, 0, innerBegin, close, color)) return false;
    return close + 1 == text.size();
}
