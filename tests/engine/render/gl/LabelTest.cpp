#include "engine/render/Label.h"

#include <gtest/gtest.h>

#include "RenderTestFixture.h"
#include "engine/render/GLProgramCache.h"
#include "engine/render/OffscreenView.h"
#include "engine/render/ShaderSources.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/SystemFonts.h"
#include "engine/render/TextureCache.h"

namespace engine {
namespace {

constexpr const char* kSans = "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf";

using test_support::RGBA;

class LabelTest : public test_support::RenderTest {
protected:
    // The bounding box of pixels matching a predicate, in design coordinates (y up).
    struct Box {
        int minX = 1 << 20, minY = 1 << 20, maxX = -1, maxY = -1;
        bool empty() const { return maxX < 0; }
    };
    Box boxOf(const Image& image, const std::function<bool(uint32_t)>& match) {
        Box b;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (!match(at(image, x, y))) continue;
                b.minX = std::min(b.minX, x), b.maxX = std::max(b.maxX, x);
                b.minY = std::min(b.minY, y), b.maxY = std::max(b.maxY, y);
            }
        }
        return b;
    }
    static bool bright(uint32_t c) { return channel(c, 0) > 128 && channel(c, 1) > 128 && channel(c, 2) > 128; }
    static bool reddish(uint32_t c) { return channel(c, 0) > 128 && channel(c, 1) < 64 && channel(c, 2) < 64; }
    // 'A' an 8x10 cell at (0,0) and 'B' a 6x10 cell at (10,0) of a 32x16 page.
    static RGBA letterCell(int x, int y, RGBA a, RGBA b) {
        if (y < 0 || y >= 10 || x < 0) return RGBA{0, 0, 0, 0};
        if (x < 8) return a;
        if (x >= 10 && x < 16) return b;
        return RGBA{0, 0, 0, 0};
    }
    // A bitmap font of those two letters in the colours given; `extra` lines follow the glyphs.
    static std::string writeTwoLetterFont(const std::string& stem, RGBA a, RGBA b, const std::string& extra = "") {
        test_support::writePicture(stem + ".png", 32, 16, [&](int x, int y) { return letterCell(x, y, a, b); });
        const std::string head =
            "info face=\"t\" size=64\ncommon lineHeight=12 base=10 scaleW=32 scaleH=16 pages=1\n"
            "page id=0 file=\"" +
            stem + ".png\"\nchars count=2\n";
        return test_support::writeText(
            stem + ".fnt", head +
                               "char id=65 x=0 y=0 width=8 height=10 xoffset=0 yoffset=1 xadvance=9 page=0\n"
                               "char id=66 x=10 y=0 width=6 height=10 xoffset=0 yoffset=1 xadvance=7 page=0\n" +
                               extra);
    }
    Label* place(Label* label) {
        label->setAnchorPoint(Vec2(0, 0));
        label->setPosition(4, 4);
        scene->addChild(label);
        return label;
    }
};

TEST_F(LabelTest, TrueTypeMeasuresAndDrawsItsText) {
    Label* label = Label::createWithTTF("Hi", kSans, 32);
    ASSERT_TRUE(label);
    EXPECT_EQ(label->getKind(), Label::Kind::TTF);
    Size size = label->getContentSize();
    EXPECT_GT(size.width, 25);
    EXPECT_LT(size.width, 45);
    EXPECT_EQ(size.height, label->getLineHeight());
    place(label);
    Box box = boxOf(frame(), bright);
    ASSERT_FALSE(box.empty());
    EXPECT_GE(box.minX, 4);
    EXPECT_LE(box.maxX, 4 + size.width);
    EXPECT_GE(box.minY, 4);
    EXPECT_LE(box.maxY, 4 + size.height);
    EXPECT_GT(box.maxY - box.minY, 18);  // capital letters of a 32-pixel face

    // Extra spacing between letters widens the label by one gap per pair.
    float before = label->getContentSize().width;
    label->setAdditionalKerning(5);
    EXPECT_NEAR(label->getContentSize().width, before + 5, 1);

    // Colour: the text colour, tinted by the node's colour.
    label->setTextColor(Color4B(255, 0, 0, 255));
    EXPECT_FALSE(boxOf(frame(), reddish).empty());
    EXPECT_TRUE(boxOf(frame(), bright).empty());

    EXPECT_EQ(Label::createWithTTF("x", "/no/such/font.ttf", 20), nullptr);
    EXPECT_EQ(Label::createWithTTF("x", test_support::writeText("fake.ttf", "not a font"), 20), nullptr);
}

TEST_F(LabelTest, DimensionsWrapAlignAndReportTheMeasuredSize) {
    Label* label = Label::createWithTTF("one two three four", kSans, 16, Size(60, 0), TextHAlignment::Right);
    ASSERT_TRUE(label);
    EXPECT_GE(label->getStringNumLines(), 3);
    EXPECT_EQ(label->getContentSize().width, 60);
    EXPECT_EQ(label->getContentSize().height, label->getLineHeight() * static_cast<float>(label->getStringNumLines()));
    place(label);
    Box right = boxOf(frame(), bright);
    ASSERT_FALSE(right.empty());
    EXPECT_GE(right.maxX, 4 + 60 - 4);  // some line ends at the right edge
    label->setHorizontalAlignment(TextHAlignment::Left);
    Box left = boxOf(frame(), bright);
    EXPECT_LE(left.minX, 6);
    EXPECT_LT(left.maxX, right.maxX);

    // A fixed box: vertical alignment places the lines inside it.
    label->setString("mid");
    label->setDimensions(100, 100);
    label->setVerticalAlignment(TextVAlignment::Bottom);
    Box bottom = boxOf(frame(), bright);
    EXPECT_LT(bottom.maxY, 4 + 30);
    label->setVerticalAlignment(TextVAlignment::Top);
    Box top = boxOf(frame(), bright);
    EXPECT_GT(top.minY, 4 + 70);
    EXPECT_EQ(label->getContentSize(), Size(100, 100));
}

TEST_F(LabelTest, OutlineShadowAndGlow) {
    Label* plain = Label::createWithTTF("I", kSans, 40);
    Label* outlined = Label::createWithTTF("I", kSans, 40);
    ASSERT_TRUE(plain && outlined);
    outlined->enableOutline(Color4B(255, 0, 0, 255), 2);
    EXPECT_EQ(outlined->getOutlineSize(), 2);
    EXPECT_EQ(outlined->getContentSize().width, plain->getContentSize().width + 4);
    EXPECT_EQ(outlined->getContentSize().height, plain->getContentSize().height + 4);
    place(outlined);
    Image image = frame();
    Box fill = boxOf(image, bright);
    Box ring = boxOf(image, reddish);
    ASSERT_FALSE(fill.empty());
    ASSERT_FALSE(ring.empty());
    EXPECT_LT(ring.minX, fill.minX);  // the ring surrounds the letter
    EXPECT_GT(ring.maxX, fill.maxX);
    EXPECT_LT(ring.minY, fill.minY);

    outlined->disableEffect();
    EXPECT_EQ(outlined->getOutlineSize(), 0);
    outlined->enableShadow(Color4B(255, 0, 0, 255), Size(6, -6), 0);
    image = frame();
    fill = boxOf(image, bright);
    Box shadow = boxOf(image, reddish);
    ASSERT_FALSE(shadow.empty());
    EXPECT_EQ(shadow.maxX, fill.maxX + 6);
    EXPECT_EQ(shadow.minY, fill.minY - 6);

    outlined->disableEffect();
    outlined->enableGlow(Color4B(255, 0, 0, 255));
    EXPECT_TRUE(outlined->isGlowEnabled());
    Box glow = boxOf(frame(), [](uint32_t c) { return channel(c, 0) > 40 && channel(c, 1) < 40; });
    EXPECT_FALSE(glow.empty());
}

TEST_F(LabelTest, LettersTakeTheirOwnColours) {
    Label* label = Label::createWithTTF("AB C", kSans, 40);
    ASSERT_TRUE(label);
    EXPECT_EQ(label->getStringLength(), 4);
    EXPECT_EQ(label->getLetter(2), nullptr);  // a blank
    EXPECT_EQ(label->getLetter(9), nullptr);  // outside the text
    EXPECT_EQ(label->getLetter(-1), nullptr);
    Sprite* b = label->getLetter(1);
    ASSERT_TRUE(b);
    EXPECT_EQ(label->getLetter(1), b);  // the same object again
    b->setColor(Color3B(255, 0, 0));
    place(label);
    Image image = frame();
    Box red = boxOf(image, reddish);
    Box white = boxOf(image, bright);
    ASSERT_FALSE(red.empty());
    ASSERT_FALSE(white.empty());
    EXPECT_GT(red.minX, white.minX);  // A stays white on the left
    EXPECT_LT(red.maxX, white.maxX);  // C stays white on the right
    // Fading the label fades its letters.
    label->setOpacity(0);
    EXPECT_TRUE(boxOf(frame(), reddish).empty());
    // A new text drops the old letter objects.
    label->setOpacity(255);
    label->setString("AB C");
    label->setString("XY");
    EXPECT_TRUE(boxOf(frame(), reddish).empty());
}

TEST_F(LabelTest, AProgramStateDrawsEveryLetter) {
    const char* tinted = R"(
precision mediump float;
varying lowp vec4 v_color;
varying mediump vec2 v_texCoord;
uniform sampler2D u_texture;
uniform vec4 u_tint;
void main() { gl_FragColor = u_tint * texture2D(u_texture, v_texCoord).a; }
)";
    GLProgram* program = GLProgramCache::getInstance().addProgramFromSources(
        "LabelTint", shaders::kPositionTextureColorNoMVPVert, tinted);
    ASSERT_TRUE(program);
    Label* label = Label::createWithTTF("HH", kSans, 40);
    ASSERT_TRUE(label);
    Sprite* second = label->getLetter(1);  // a letter object made before the state follows it too
    ASSERT_TRUE(second);
    GLProgramState* state = GLProgramState::create(program);
    state->setUniformVec4("u_tint", 1, 0, 0, 1);
    label->setGLProgramState(state);
    place(label);
    Image image = frame();
    EXPECT_TRUE(boxOf(image, bright).empty());
    Box red = boxOf(image, reddish);
    ASSERT_FALSE(red.empty());
    EXPECT_GT(red.maxX - red.minX, 40);  // both letters
    label->setGLProgramState(nullptr);
    EXPECT_FALSE(boxOf(frame(), bright).empty());
}

TEST_F(LabelTest, SystemFontsAndUnicodeText) {
    Label* arial = Label::createWithSystemFont("Arial text", "Arial", 20);
    ASSERT_TRUE(arial);
    EXPECT_EQ(arial->getKind(), Label::Kind::SystemFont);
    EXPECT_EQ(arial->getFontFile(), std::string(kSans));
    Label* unknown = Label::createWithSystemFont("x", "NoSuchFontAnywhere", 20);
    ASSERT_TRUE(unknown);  // the default face stands in
    EXPECT_FALSE(systemFontFile("NoSuchFontAnywhere").empty());

    // The installed faces have no CJK ideographs: those codes take no room, the rest lays out,
    // wrapping still breaks between them, and nothing fails.
    Label* mixed = Label::createWithSystemFont(
        "ab\xE4\xB8\xAD\xE6\x96\x87"
        "cd \xC3\xA9t\xC3\xA9",
        "Arial", 20, Size(40, 0));
    ASSERT_TRUE(mixed);
    EXPECT_EQ(mixed->getStringLength(), 10);
    EXPECT_GE(mixed->getStringNumLines(), 2);
    EXPECT_EQ(mixed->getLetter(2), nullptr);
    EXPECT_NE(mixed->getLetter(7), nullptr);  // e with acute
    place(mixed);
    EXPECT_FALSE(boxOf(frame(), bright).empty());
}

TEST_F(LabelTest, BitmapFontWithScaleAndKerning) {
    // Page: 'A' a red 8x10 cell at (0,0), 'B' a green 6x10 cell at (10,0).
    std::string fnt = writeTwoLetterFont("bm", {255, 0, 0, 255}, {0, 255, 0, 255},
                                         "kernings count=1\nkerning first=65 second=66 amount=-2\n");
    Label* label = Label::createWithBMFont(fnt, "AB");
    ASSERT_TRUE(label);
    EXPECT_EQ(label->getKind(), Label::Kind::BMFont);
    EXPECT_EQ(label->getContentSize(), Size(14, 12));  // 9 - 2 + 7
    EXPECT_EQ(label->getLineHeight(), 12);
    label->setScale(2);
    place(label);
    Image image = frame();
    EXPECT_EQ(at(image, 4 + 2, 4 + 10), 0xFF0000FFu);   // A, scaled
    EXPECT_EQ(at(image, 4 + 16, 4 + 10), 0x00FF00FFu);  // B starts at 7 * 2
    EXPECT_EQ(at(image, 4 + 2, 4 + 23), 0x000000FFu);   // above the cells (y offset 1)
    EXPECT_EQ(Label::createWithBMFont("/no/such.fnt", "A"), nullptr);
    EXPECT_EQ(Label::createWithBMFont(test_support::writeText("nopage.fnt",
                                                              "common lineHeight=1\npage id=0 file=\"none.png\"\n"
                                                              "char id=65 width=1 height=1\n"),
                                      "A"),
              nullptr);
}

TEST_F(LabelTest, ABitmapFontDrawsItsPageFromASheetAndBatchesWithTheSheet) {
    // Page: 'A' a red 8x10 cell at (0,0), 'B' a green 6x10 cell at (10,0); the sheet holds a blue
    // square at (0,0) and the page's copy at (20,8), where its cells are yellow and cyan, so that
    // the pixels tell which picture drew.
    std::string fnt = writeTwoLetterFont("sheetfont", {255, 0, 0, 255}, {0, 255, 0, 255});
    std::string sheet = test_support::writePicture("fontsheet.png", 64, 32, [](int x, int y) {
        if (x < 8 && y < 8) return RGBA{0, 0, 255, 255};
        return letterCell(x - 20, y - 8, {255, 255, 0, 255}, {0, 255, 255, 255});
    });
    Label* label = Label::createWithBMFont(fnt, "AB");
    ASSERT_TRUE(label);
    EXPECT_FALSE(label->drawPageFromSheet());  // no such frame yet
    Texture2D* texture = TextureCache::getInstance().addImage(sheet);
    ASSERT_NE(texture, nullptr);
    const std::string pageName = test_support::scratchDir() + "sheetfont.png";
    SpriteFrameCache::getInstance().addSpriteFrame(SpriteFrame::createWithTexture(texture, Rect(20, 8, 32, 16)),
                                                   pageName);
    ASSERT_TRUE(label->drawPageFromSheet());
    EXPECT_EQ(label->getContentSize(), Size(16, 12));
    place(label);
    Sprite* square = Sprite::createWithTexture(texture, Rect(0, 0, 8, 8));
    square->setPosition(80, 80);
    scene->addChild(square);
    Image image = frame();
    EXPECT_EQ(at(image, 4 + 2, 4 + 5), 0xFFFF00FFu);   // A from the sheet
    EXPECT_EQ(at(image, 4 + 11, 4 + 5), 0x00FFFFFFu);  // B
    EXPECT_EQ(at(image, 4 + 8, 4 + 5), 0x000000FFu);   // between them
    EXPECT_EQ(at(image, 80, 80), 0x0000FFFFu);
    EXPECT_EQ(renderer->stats().drawCalls, 1);

    // A frame that does not hold the cells is refused; without the frame the page draws again.
    SpriteFrameCache::getInstance().addSpriteFrame(SpriteFrame::createWithTexture(texture, Rect(20, 8, 12, 16)),
                                                   pageName);
    EXPECT_FALSE(label->drawPageFromSheet());
    SpriteFrameCache::getInstance().removeSpriteFrameByName(pageName);
    EXPECT_FALSE(label->drawPageFromSheet());
    image = frame();
    EXPECT_EQ(at(image, 4 + 2, 4 + 5), 0xFF0000FFu);
    EXPECT_EQ(at(image, 4 + 11, 4 + 5), 0x00FF00FFu);
    EXPECT_EQ(renderer->stats().drawCalls, 2);
}

TEST_F(LabelTest, ClearingTheCachesLeavesLiveLabelsDrawing) {
    test_support::solidPicture("cells.png", 40, 6, {255, 255, 255, 255});
    Label* ttf = Label::createWithTTF("Keep", kSans, 30);
    Label* digits = Label::createWithCharMap(test_support::scratchDir() + "cells.png", 4, 6, '0');
    ASSERT_TRUE(ttf && digits);
    digits->setString("00");
    place(ttf);
    digits->setPosition(100, 100);
    scene->addChild(digits);
    releaseRenderCaches();  // fonts, textures, sheets and programs
    Image image = frame();
    EXPECT_FALSE(boxOf(image, bright).empty());
    EXPECT_EQ(at(image, 100, 100), 0xFFFFFFFFu);
    ttf->setString("Again");  // the label's own atlas still serves new glyphs
    EXPECT_FALSE(boxOf(frame(), bright).empty());
}

TEST_F(LabelTest, CharMapCellsFromTheStartCharacter) {
    // Ten 4x6 cells "0" to "9" in a row, cell n coloured (n * 25, 0, 255 - n * 25).
    std::string strip = test_support::writePicture("digits.png", 40, 6, [](int x, int) {
        int n = x / 4;
        return RGBA{static_cast<uint8_t>(n * 25), 0, static_cast<uint8_t>(255 - n * 25), 255};
    });
    Label* label = Label::createWithCharMap(strip, 4, 6, '0');
    ASSERT_TRUE(label);
    label->setString("42a");  // 'a' is past the strip: no room, nothing drawn
    EXPECT_EQ(label->getContentSize(), Size(8, 6));
    place(label);
    Image image = frame();
    EXPECT_RGB_NEAR(at(image, 4 + 1, 4 + 3), 0x64009B00u, 3);  // '4'
    EXPECT_RGB_NEAR(at(image, 4 + 5, 4 + 3), 0x3200CD00u, 3);  // '2'
    EXPECT_EQ(at(image, 4 + 9, 4 + 3), 0x000000FFu);
    EXPECT_EQ(Label::createWithCharMap(strip, 0, 6, '0'), nullptr);
    EXPECT_EQ(Label::createWithCharMap("/no/such.png", 4, 6, '0'), nullptr);
}

}  // namespace
}  // namespace engine
