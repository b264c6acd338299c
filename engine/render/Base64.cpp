/*
 * Decodes Base64 by collecting six bits per character and emitting a byte whenever eight are
 * there.
 */
#include "engine/render/Base64.h"

namespace engine {

std::optional<std::string> decodeBase64(std::string_view text) {
    auto value = [](char c) -> int {
        if (c >= 'A' && c <= 'Z') return c - 'A';
        if (c >= 'a' && c <= 'z') return c - 'a' + 26;
        if (c >= '0' && c <= '9') return c - '0' + 52;
        if (c == '+') return 62;
        if (c == '/') return 63;
        return -1;
    };
    std::string out;
    out.reserve(text.size() * 3 / 4);
    unsigned buffer = 0;
    int bits = 0;
    int padding = 0;
    for (char c : text) {
        if (c == ' ' || c == '\n' || c == '\r' || c == '\t') continue;
        if (c == '=') {
            ++padding;
            continue;
        }
        int v = value(c);
        if (v < 0 || padding > 0) return std::nullopt;
        // Old bits shifted out at the top do not matter, as at most the low 12 are still needed.
        buffer = (buffer << 6) | static_cast<unsigned>(v);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out += static_cast<char>((buffer >> bits) & 0xFF);
        }
    }
    // TWE= yields two bytes and leaves 2 bits, which are dropped; 6 left over mean a lone last
    // character that cannot form a byte.
    if (padding > 2 || bits >= 6) return std::nullopt;
    return out;
}

}  // namespace engine
