// Text decoders of the renderer: Base64 and bitmap-font descriptions.
#include <gtest/gtest.h>

#include "engine/render/BMFontConfiguration.h"
#include "engine/render/Base64.h"

namespace engine {
namespace {

TEST(Base64, DecodesAndRejects) {
    // value_or turns a refusal into "?", so a failed decode shows up as a wrong string instead of
    // reading an empty optional.
    EXPECT_EQ(decodeBase64("aGVsbG8=").value_or("?"), "hello");
    // A line break inside the data is skipped, and the two halves decode as one run.
    EXPECT_EQ(decodeBase64("aGVs\nbG8h").value_or("?"), "hello!");
    EXPECT_EQ(decodeBase64("").value_or("?"), "");
    // Refused in turn: a character outside the alphabet, data following the padding, and a lone
    // character, whose 6 bits cannot fill a byte.
    EXPECT_FALSE(decodeBase64("aGV*bG8="));
    EXPECT_FALSE(decodeBase64("aG=Vs"));
    EXPECT_FALSE(decodeBase64("a"));
}

// The text mixes both line endings and has spaces inside quoted values, so splitting lines at
// every space would break the page name.
TEST(BMFontConfiguration, ParsesTheTextForm) {
    const char* text =
        "info face=\"Test Font\" size=32 bold=0\r\n"
        "common lineHeight=36 base=29 scaleW=64 scaleH=64 pages=1\n"
        "page id=0 file=\"test font.png\"\n"
        "chars count=2\n"
        "char id=65 x=1 y=2 width=10 height=12 xoffset=-1 yoffset=3 xadvance=11 page=0 chnl=15\n"
        "char id=20013 x=12 y=2 width=20 height=20 xoffset=0 yoffset=0 xadvance=22 page=0 chnl=15\n"
        "kernings count=1\n"
        "kerning first=65 second=20013 amount=-2\n";
    auto config = BMFontConfiguration::parse(text);
    ASSERT_TRUE(config);
    EXPECT_EQ(config->fontSize, 32);
    EXPECT_EQ(config->lineHeight, 36);
    EXPECT_EQ(config->base, 29);
    ASSERT_EQ(config->pages.size(), 1u);
    EXPECT_EQ(config->pages[0], "test font.png");
    ASSERT_EQ(config->glyphs.size(), 2u);
    // Glyphs are keyed by code point: id 65 is 'A', and id 20013 is U+4E2D in hexadecimal.
    const BMFontGlyph& a = config->glyphs.at(U'A');
    EXPECT_EQ(a.x, 1);
    EXPECT_EQ(a.height, 12);
    EXPECT_EQ(a.xOffset, -1);
    EXPECT_EQ(a.xAdvance, 11);
    EXPECT_EQ(config->glyphs.at(U'\u4E2D').xAdvance, 22);
    // The kerning key is an ordered pair, first letter then second.
    EXPECT_EQ(config->kernings.at({U'A', U'\u4E2D'}), -2);
}

TEST(BMFontConfiguration, RefusesIncompleteDescriptions) {
    // Each entry lacks something needed: everything, the common line, the page, and finally any
    // glyph.
    const char* bad[] = {
        "",
        "page id=0 file=\"a.png\"\nchar id=65 width=1 height=1\n",
        "common lineHeight=10 base=8\nchar id=65 width=1 height=1\n",
        "common lineHeight=10 base=8\npage id=0 file=\"a.png\"\n",
    };
    for (const char* text : bad) {
        // Declared inside the loop so that a message left by one case cannot satisfy the check for
        // the next.
        std::string error;
        EXPECT_FALSE(BMFontConfiguration::parse(text, &error)) << text;
        EXPECT_FALSE(error.empty());
    }
}

// The values are chosen to expose truncation to 32 bits: 4294967297 is 2^32 + 1 and would turn
// into 1, while 4294967361 is 2^32 + 65 and would pass for 'A'. A bad number reads as 0, a glyph
// with a bad id is left out, and the rest of the text still parses.
TEST(BMFontConfiguration, NumbersBeyondIntCountAsMissing) {
    const char* text =
        "common lineHeight=147777777777777777777 base=4294967297\n"
        "page id=0 file=\"a.png\"\n"
        "char id=4294967361 width=1 height=1\n"
        "char id=66 x=2 width=4294967297 height=1 xadvance=-9999999999\n";
    auto config = BMFontConfiguration::parse(text);
    ASSERT_TRUE(config);
    EXPECT_EQ(config->lineHeight, 0);
    EXPECT_EQ(config->base, 0);
    EXPECT_EQ(config->glyphs.count(U'A'), 0u);
    const BMFontGlyph& b = config->glyphs.at(U'B');
    // A good number on the same line as bad ones keeps its value.
    EXPECT_EQ(b.x, 2);
    EXPECT_EQ(b.width, 0);
    EXPECT_EQ(b.xAdvance, 0);
}

}  // namespace
}  // namespace engine
