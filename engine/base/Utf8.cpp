/*
 * Reads, checks, repairs and writes UTF-8. readUtf8 alone judges whether a sequence is
 * well-formed; the checking, repairing and decoding loops call it at successive offsets and treat
 * its 0 as one bad byte. Encoding is separate and does no such checking.
 */
#include "engine/base/Utf8.h"

#include <cstdint>
#include <cstring>

namespace engine {

// A return of 0 does not mean code is untouched: it may already hold a partly built value, so
// callers test the length first.
std::size_t readUtf8(std::string_view text, char32_t& code) {
    if (text.empty()) return 0;
    const auto* s = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t n = text.size();
    const unsigned char lead = s[0];
    std::size_t length;
    if (lead < 0x80) {
        code = lead;
        return 1;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        // C0 and C1 could only start overlong forms of ASCII, and 80 to BF are continuation bytes,
        // so they fall through to the rejection. For C3 A9 this keeps 3, and the loop makes (3 <<
        // 6) | 0x29 = 0xE9.
        code = lead & 0x1F;
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        code = lead & 0x0F;
        length = 3;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        code = lead & 0x07;
        length = 4;
    } else {
        return 0;
    }
    // Has to come before the loop, which reads up to s[length - 1].
    if (length > n) return 0;
    for (std::size_t k = 1; k < length; ++k) {
        if ((s[k] & 0xC0) != 0x80) return 0;
        code = (code << 6) | (s[k] & 0x3F);
    }
    // The lead byte cannot rule these out alone: E0 80 80 decodes to 0, below 0x800, and F4 90 80
    // 80 to 0x110000, past the last code point.
    const bool overlong = (length == 3 && code < 0x800) || (length == 4 && code < 0x10000);
    if (overlong || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
    return length;
}

int utf8LengthFromLeadBits(unsigned char lead) {
    if ((lead & 0x80) == 0) return 1;
    if ((lead & 0x20) == 0) return 2;
    if ((lead & 0x10) == 0) return 3;
    return 4;
}

std::size_t firstInvalidUtf8(std::string_view text) {
    const auto* s = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t n = text.size();
    std::size_t i = 0;
    char32_t code;
    while (i < n) {
        // Mostly-ASCII texts go eight bytes at a time.
        if (n - i >= 8) {
            std::uint64_t word;
            // Copied because s + i need not be aligned for a 64-bit read. The mask tests the top
            // bit of all eight bytes, so byte order does not matter.
            std::memcpy(&word, s + i, 8);
            if ((word & 0x8080808080808080ull) == 0) {
                i += 8;
                continue;
            }
        }
        if (s[i] < 0x80) {
            ++i;
            continue;
        }
        const std::size_t length = readUtf8(text.substr(i), code);
        if (length == 0) return i;
        i += length;
    }
    return std::string_view::npos;
}

std::string replaceInvalidUtf8(std::string_view text) {
    std::size_t i = firstInvalidUtf8(text);
    if (i == std::string_view::npos) return std::string(text);
    std::string out(text.substr(0, i));
    char32_t code;
    while (i < text.size()) {
        const std::size_t length = readUtf8(text.substr(i), code);
        if (length == 0) {
            out += "\xEF\xBF\xBD";
            // Only one byte is skipped, so a good character after a broken sequence survives: E2
            // 82 41 gives two replacements and then A.
            ++i;
        } else {
            out.append(text, i, length);
            i += length;
        }
    }
    return out;
}

std::u32string decodeUtf8(std::string_view text) {
    std::u32string out;
    // Each code point uses at least one byte, so this is enough room for the whole result.
    out.reserve(text.size());
    std::size_t i = 0;
    char32_t code;
    while (i < text.size()) {
        const std::size_t length = readUtf8(text.substr(i), code);
        if (length == 0) {
            out += U'\uFFFD';
            ++i;
        } else {
            out += code;
            i += length;
        }
    }
    return out;
}

// Picks the shortest form that fits. U+20AC takes the three-byte branch: 0xE0 | 2, 0x80 | 2 and
// 0x80 | 0x2C give E2 82 AC.
void appendUtf8(std::string& out, char32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

std::string encodeUtf8(std::u32string_view text) {
    std::string out;
    for (char32_t code : text) appendUtf8(out, code);
    return out;
}

}  // namespace engine
