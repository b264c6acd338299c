/*
 * Parses separated id lists, measures and cuts UTF-8 text, and half-shuffles a list. The text
 * functions step through bytes by the length that each lead byte announces, so a start offset has
 * to lie on a character boundary for the result to hold whole characters. The shuffle draws from
 * the stream shared by the whole game.
 */
#include "base/util/DataHelper.h"

#include <algorithm>
#include <utility>

#include "base/util/GameRandom.h"
#include "base/util/MStringUtils.h"
#include "engine/base/Utf8.h"

// The cast matters where char is signed: bytes from 0x80 up would otherwise arrive as negative
// numbers.
int utf8_char_len(char firstByte) { return engine::utf8LengthFromLeadBits(static_cast<unsigned char>(firstByte)); }

std::vector<int> DataHelper::split(const std::string& text, char sep) {
    std::vector<int> result;
    size_t start = 0;
    for (;;) {
        const size_t end = text.find(sep, start);
        // The piece after the last separator is added here, which is why an empty text still
        // yields one element.
        if (end == std::string::npos) {
            result.push_back(MStringUtils::toInt32(text.substr(start)));
            return result;
        }
        result.push_back(MStringUtils::toInt32(text.substr(start, end - start)));
        // After a trailing separator start equals the text's size; find then reports nothing and
        // substr gives an empty piece, so "7|" ends with a 0.
        start = end + 1;
    }
}

int DataHelper::getUtf8Length(const std::string& text, int start, int count) {
    if (start < 0 || static_cast<size_t>(start) >= text.size() || count < 1) {
        return 0;
    }
    const size_t end = text.size();
    size_t position = static_cast<size_t>(start);
    // The second condition keeps the lead byte read inside the text when count asks for more
    // characters than remain.
    for (int i = 0; i < count && position < end; ++i) {
        position += static_cast<size_t>(utf8_char_len(text[position]));
    }
    // A character cut short by the end of the text counts only the bytes that are there.
    return static_cast<int>(std::min(position, end) - static_cast<size_t>(start));
}

std::string DataHelper::substr_utf8(const std::string& text, int start, int limit) {
    if (start < 0 || static_cast<size_t>(start) >= text.size()) {
        return std::string();
    }
    const size_t begin = static_cast<size_t>(start);
    const size_t end = text.size();
    size_t position = begin;
    while (position < end) {
        // With a limit of 10 and characters of 3 bytes, three are taken (9 bytes) and the fourth
        // is refused, as it would make 12. A limit of zero or less refuses the first character.
        const size_t length = static_cast<size_t>(utf8_char_len(text[position]));
        // A character cut short by the end of the text is never returned.
        if (length > end - position || static_cast<long long>(position - begin + length) > limit) {
            break;
        }
        position += length;
    }
    return text.substr(begin, position - begin);
}

std::string DataHelper::limitPlayerName(const std::string& name, bool addEllipsis) {
    constexpr int kMaxBytes = 10;
    if (name.size() <= static_cast<size_t>(kMaxBytes)) {
        return name;
    }
    std::string result = substr_utf8(name, 0, kMaxBytes);
    if (addEllipsis) {
        // The dots are not counted in the limit, so a shortened name can reach 13 bytes.
        result += "...";
    }
    return result;
}

void DataHelper::randomArray(std::vector<int>& list) {
    const int n = static_cast<int>(list.size());
    const int half = n / 2;
    Random& stream = gameRandomStream();
    // Five elements give half 2: positions 4, 3 and 2 each swap with position 0 or 1. Every draw
    // advances the shared stream, so a change in their number or order also changes what later
    // users of the stream get. An empty list draws nothing.
    for (int i = n - 1; i >= half; --i) {
        const int r = stream.nextInt(half);
        std::swap(list[static_cast<size_t>(i)], list[static_cast<size_t>(r)]);
    }
}
