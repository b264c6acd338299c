#pragma once
// The text form of bitmap-font (.fnt) descriptions: line height, base, pages, glyph cells and
// kerning pairs.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct BMFontGlyph {
    int x = 0, y = 0, width = 0, height = 0;  // cell in the page picture, pixels from its top-left
    int xOffset = 0, yOffset = 0;             // from the pen position and the line's top
    int xAdvance = 0;
    int page = 0;
};

struct BMFontConfiguration {
    int fontSize = 0;
    int lineHeight = 0;
    int base = 0;
    std::vector<std::string> pages;  // picture file names, relative to the .fnt file
    std::map<char32_t, BMFontGlyph> glyphs;
    std::map<std::pair<char32_t, char32_t>, int> kernings;

    // Null (and the reason in error) when the text has no common line, no page or no glyph.
    static std::optional<BMFontConfiguration> parse(std::string_view text, std::string* error = nullptr);
};

}  // namespace engine
