/*
 * Reads a line-based font description in one pass: the first word of a line selects what it
 * describes, and the rest is split into key=value pairs that are looked up by name. Lines with
 * other tags are ignored and entries with unusable ids are skipped, so only the closing checks can
 * refuse the text.
 */
#include "engine/render/BMFontConfiguration.h"

#include <cerrno>
#include <climits>
#include <cstdlib>

namespace engine {

namespace {

// key=value pairs of one line; values may be quoted.
std::map<std::string, std::string> readPairs(std::string_view line) {
    // For face="My Font" size=32 this gives face as My Font and size as 32. A key that occurs
    // twice keeps its last value.
    std::map<std::string, std::string> pairs;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
        size_t keyStart = i;
        while (i < line.size() && line[i] != '=' && line[i] != ' ' && line[i] != '\t') ++i;
        std::string key(line.substr(keyStart, i - keyStart));
        // A word without '=' is dropped. The next round skips the blank it stopped at, so the loop
        // still moves on.
        if (i >= line.size() || line[i] != '=') continue;
        ++i;
        std::string value;
        if (i < line.size() && line[i] == '"') {
            size_t end = line.find('"', i + 1);
            // An unclosed quote takes the rest of the line; i then lies past the end and the outer
            // loop stops.
            if (end == std::string_view::npos) end = line.size();
            value = std::string(line.substr(i + 1, end - i - 1));
            i = end + 1;
        } else {
            size_t start = i;
            while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
            value = std::string(line.substr(start, i - start));
        }
        pairs[key] = value;
    }
    return pairs;
}

// Reads the leading decimal digits, so 12px gives 12; a missing key or a value that does not start
// with a number gives the fallback.
int number(const std::map<std::string, std::string>& pairs, const char* key, int fallback = 0) {
    auto it = pairs.find(key);
    if (it == pairs.end()) return fallback;
    char* end = nullptr;
    // strtol sets errno on overflow but never clears it, so an old ERANGE would otherwise spoil a
    // good value.
    errno = 0;
    const long value = std::strtol(it->second.c_str(), &end, 10);
    // Beyond int the value would wrap (id 4294967361 would be 'A'): such a number counts as none.
    if (end == it->second.c_str() || errno == ERANGE || value < INT_MIN || value > INT_MAX) return fallback;
    return static_cast<int>(value);
}

}  // namespace

std::optional<BMFontConfiguration> BMFontConfiguration::parse(std::string_view text, std::string* error) {
    BMFontConfiguration config;
    bool haveCommon = false;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        // Text with CRLF line ends would otherwise keep the '\r' in the last value of a line, such
        // as an unquoted file name.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        size_t space = line.find(' ');
        std::string_view tag = line.substr(0, space);
        // A line of one word has no pairs; substr with npos as its start would throw.
        auto pairs = readPairs(space == std::string_view::npos ? std::string_view() : line.substr(space));
        if (tag == "info") {
            config.fontSize = number(pairs, "size");
        } else if (tag == "common") {
            config.lineHeight = number(pairs, "lineHeight");
            config.base = number(pairs, "base");
            haveCommon = true;
        } else if (tag == "page") {
            int id = number(pairs, "id", -1);
            // The upper bound keeps a huge id from growing the list without limit; the fallback of
            // -1 makes a missing id fail the same test.
            if (id < 0 || id > 255 || !pairs.count("file")) continue;
            // Pages may come in any order: id 2 first makes three entries, with 0 and 1 empty
            // until their lines arrive.
            if (config.pages.size() <= static_cast<size_t>(id)) config.pages.resize(static_cast<size_t>(id) + 1);
            config.pages[static_cast<size_t>(id)] = pairs["file"];
        } else if (tag == "char") {
            int id = number(pairs, "id", -1);
            // 0x10FFFF is the last Unicode code point.
            if (id < 0 || id > 0x10FFFF) continue;
            BMFontGlyph glyph;
            glyph.x = number(pairs, "x");
            glyph.y = number(pairs, "y");
            glyph.width = number(pairs, "width");
            glyph.height = number(pairs, "height");
            glyph.xOffset = number(pairs, "xoffset");
            glyph.yOffset = number(pairs, "yoffset");
            glyph.xAdvance = number(pairs, "xadvance");
            glyph.page = number(pairs, "page");
            // Offsets may be negative, but a cell with a negative size is left out.
            if (glyph.width < 0 || glyph.height < 0) continue;
            config.glyphs[static_cast<char32_t>(id)] = glyph;
        } else if (tag == "kerning") {
            int first = number(pairs, "first", -1), second = number(pairs, "second", -1);
            if (first < 0 || second < 0) continue;
            // Keyed by the ordered pair, so the amount for A then V says nothing about V then A.
            config.kernings[{static_cast<char32_t>(first), static_cast<char32_t>(second)}] = number(pairs, "amount");
        }
    }
    auto failWith = [&](const char* why) -> std::optional<BMFontConfiguration> {
        if (error) *error = why;
        return std::nullopt;
    };
    if (!haveCommon) return failWith("no common line");
    if (config.pages.empty() || config.pages[0].empty()) return failWith("no page 0");
    if (config.glyphs.empty()) return failWith("no glyphs");
    return config;
}

}  // namespace engine
