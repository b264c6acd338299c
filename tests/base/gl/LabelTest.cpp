/*
 * Creates labels through LabelManager and NumberLabel and checks which font, size, scale and
 * colour come out, how colour marks in a text become painted letters, and how a number counts up
 * to its target. Language and texts by id come from providers that a test installs on TextSource,
 * and the base fixture removes them afterwards. Most checks read the label's own state; one test
 * draws and counts coloured pixels. Number labels count as frames pass, so their tests step the
 * Director and note the text after each step.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "GameGLTest.h"
#include "base/LabelEx.h"
#include "base/LabelManager.h"
#include "base/NumberLabel.h"
#include "engine/render/SystemFonts.h"

namespace {

using engine::Color3B;
using engine::Label;

class LabelTest : public test_support::GameGLTest {};

TEST_F(LabelTest, FontStyleAndLanguagePickFontSizeColourAndScale) {
    struct Case {
        int language, style, size;
        Label::Kind kind;
        const char* font;  // file for TrueType and bitmap fonts, name for system fonts
        float fontSize;    // system and TrueType
        float scaleX, scaleY;
        Color3B color;
    };
    const Color3B caller(10, 20, 30);
    // Bitmap fonts turn the size into a scale of 64: 32 gives 0.5 and 16 gives 0.25. In the
    // languages other than 0, system fonts come out smaller than asked, by 4 for styles 1 to 3 (30
    // to 26) and by 2 for the others (20 to 18). Arial is also narrowed to 0.7, and styles 1 to 3
    // bring their own colour in place of the caller's.
    const Case cases[] = {
        {0, 2, 32, Label::Kind::BMFont, "font/GOLDEN_TITLE.fnt", 0, 0.5f, 0.5f, caller},
        {0, 1, 64, Label::Kind::BMFont, "font/TITLE.fnt", 0, 1, 1, caller},
        {0, 3, 16, Label::Kind::BMFont, "font/RED_TITLE.fnt", 0, 0.25f, 0.25f, caller},
        {0, 0, 24, Label::Kind::TTF, "font/AGENCYB.TTF", 24, 1, 1, caller},
        {0, 9, 24, Label::Kind::TTF, "font/AGENCYB.TTF", 24, 1, 1, caller},
        {0, -1, 20, Label::Kind::TTF, "font/AGENCYB.TTF", 20, 1, 1, caller},
        {0, 4, 18, Label::Kind::SystemFont, "ArialRoundedMTBold", 18, 1, 1, caller},
        {2, 1, 30, Label::Kind::SystemFont, "Arial", 26, 0.7f, 1, Color3B(255, 255, 236)},
        {3, 2, 30, Label::Kind::SystemFont, "Arial", 26, 0.7f, 1, Color3B(255, 245, 166)},
        {6, 3, 30, Label::Kind::SystemFont, "Arial", 26, 0.7f, 1, Color3B(88, 51, 3)},
        {6, 4, 20, Label::Kind::SystemFont, "Arial", 18, 0.7f, 1, caller},
        {1, 0, 24, Label::Kind::SystemFont, LabelEx::CJK_SYSTEM_FONT, 22, 1, 1, caller},
        {4, 1, 24, Label::Kind::SystemFont, LabelEx::CJK_SYSTEM_FONT, 20, 1, 1, Color3B(255, 255, 236)},
        {5, 7, 24, Label::Kind::SystemFont, LabelEx::CJK_SYSTEM_FONT, 22, 1, 1, caller},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "language " << c.language << " style " << c.style);
        // Must come before the label is created, since creation picks the font by the current
        // language.
        setLanguage(c.language);
        LabelEx* label = LabelManager::createLabel("Text", c.style, c.size, caller, false);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->getKind(), c.kind);
        if (c.kind == Label::Kind::SystemFont) {
            EXPECT_EQ(label->getSystemFontName(), c.font);
        } else {
            EXPECT_EQ(label->getFontFile(), c.font);
        }
        // Zero marks the bitmap rows, where the size shows in the scale instead.
        if (c.fontSize > 0) {
            EXPECT_FLOAT_EQ(label->getFontSize(), c.fontSize);
        }
        EXPECT_FLOAT_EQ(label->getScaleX(), c.scaleX);
        EXPECT_FLOAT_EQ(label->getScaleY(), c.scaleY);
        EXPECT_EQ(label->getColor(), c.color);
        EXPECT_EQ(label->getBaseColor(), c.color);
        EXPECT_EQ(label->getInitFontStyle(), c.style);
        EXPECT_EQ(label->getHorizontalAlignment(), engine::TextHAlignment::Left);
        EXPECT_EQ(label->getVerticalAlignment(), engine::TextVAlignment::Top);
        EXPECT_GT(label->getContentSize().width, 0);
    }
}

TEST_F(LabelTest, KoreanChineseAndJapaneseDrawWithTheCjkFace) {
    setLanguage(4);
    LabelEx* label = LabelManager::createLabel("开始游戏", 0, 24, 0xFFFFFF, false);
    ASSERT_NE(label, nullptr);
    const std::string face = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
    // The label itself is checked above on every machine; only the choice of font file depends on
    // what is installed.
    if (!std::filesystem::exists(face)) GTEST_SKIP() << "no CJK font on this machine";
    EXPECT_EQ(engine::systemFontFile(LabelEx::CJK_SYSTEM_FONT), face);
}

TEST_F(LabelTest, IntColoursTextIdsAndMissingFonts) {
    // The top byte, 0x7F, is ignored.
    EXPECT_EQ(LabelManager::getColor(0x7F123456), Color3B(0x12, 0x34, 0x56));
    TextSource::setTextProvider([](int id) { return id == 7 ? std::string("Seven") : std::string(); });
    LabelEx* known = LabelManager::createLabel(7, 0, 20, 0xFF8000, false);
    ASSERT_NE(known, nullptr);
    EXPECT_EQ(known->getString(), "Seven");
    EXPECT_EQ(known->getColor(), Color3B(255, 128, 0));
    // An id without a text still gives a label, an empty one, not null.
    LabelEx* unknown = LabelManager::createLabel(8, 0, 20, Color3B(1, 2, 3), false);
    ASSERT_NE(unknown, nullptr);
    EXPECT_EQ(unknown->getString(), "");

    const std::string empty = ::testing::TempDir() + "qv_no_fonts";
    std::filesystem::create_directories(empty);
    // An empty package directory makes each font file missing. The base TearDown resets FileUtils,
    // so this does not last beyond the test.
    engine::FileUtils::getInstance().setPackageDirectory(empty);
    EXPECT_EQ(LabelManager::createLabel("x", 0, 20, 0, false), nullptr);
    EXPECT_NE(LabelManager::createLabel("x", 4, 20, 0, false), nullptr);  // system fonts always exist
    std::filesystem::remove_all(empty);
}

// The colour of each letter object (or "none" when the letter has none) as 0xRRGGBB.
std::vector<long> letterColours(LabelEx* label) {
    std::vector<long> colours;
    for (int i = 0; i < label->getStringLength(); ++i) {
        bool own = false;
        // A letter counts as painted only if the object from getLetter is among the label's
        // children; otherwise it is recorded as -1.
        for (engine::Node* child : label->getChildren()) own = own || child == label->getLetter(i);
        colours.push_back(own ? static_cast<long>(label->getLetter(i)->getColor().toRGB()) : -1);
    }
    return colours;
}

TEST_F(LabelTest, ColourMarksPaintTheMarkedLetters) {
    const Color3B base(10, 20, 30);
    // The base colour 10, 20, 30 written as 0x0A141E.
    const long b = 0x0A141E, y = 0xFFFF00, r = 0xFF0000;
    LabelEx* label = LabelManager::createLabel("12345678[y:abc]123456", 0, 24, base, true);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), "12345678abc123456");
    // Eight letters before the mark, three in it and six after. Once a text has a mark, the
    // letters outside it get objects too, in the base colour.
    EXPECT_EQ(letterColours(label), (std::vector<long>{b, b, b, b, b, b, b, b, y, y, y, b, b, b, b, b, b}));

    // Letters are counted in characters: the red one is the "ü".
    label->setString("éa[r:ü]ß");
    EXPECT_EQ(label->getString(), "éaüß");
    // "é" and "ü" take two bytes each in UTF-8, so counting bytes would put the red in the wrong
    // place. setString reads marks just as creation does.
    EXPECT_EQ(letterColours(label), (std::vector<long>{b, b, r, b}));
}

// Pixels of the frame that are clearly yellow and clearly white.
std::pair<int, int> yellowAndWhite(const engine::Image& image) {
    int yellow = 0, white = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            uint32_t p = image.pixel(x, y);
            int r = test_support::channel(p, 0), g = test_support::channel(p, 1), b = test_support::channel(p, 2);
            // Blue separates the two groups, and the gap between 60 and 200 leaves blended edge
            // pixels out of both counts.
            if (r > 200 && g > 200 && b < 60) ++yellow;
            if (r > 200 && g > 200 && b > 200) ++white;
        }
    }
    return {yellow, white};
}

TEST_F(LabelTest, PaintedLettersDrawInTheirColours) {
    LabelEx* marked = LabelManager::createLabel("HH[y:HH]", 0, 40, Color3B(255, 255, 255), true);
    ASSERT_NE(marked, nullptr);
    marked->setPosition(64, 64);
    scene->addChild(marked);
    auto [yellow, white] = yellowAndWhite(frame());
    EXPECT_GT(yellow, 20);
    EXPECT_GT(white, 20);
    // The marked label has to leave the scene, or its yellow would be counted in the next frame as
    // well.
    marked->removeFromParent();

    LabelEx* plain = LabelManager::createLabel("HHHH", 0, 40, Color3B(255, 255, 255), false);
    plain->setPosition(64, 64);
    scene->addChild(plain);
    EXPECT_EQ(yellowAndWhite(frame()).first, 0);
}

TEST_F(LabelTest, MarksAreTakenOutWhetherOrNotTheLabelPaints) {
    const Color3B base(10, 20, 30);
    const long b = 0x0A141E, y = 0xFFFF00;
    struct Case {
        const char* text;
        bool marks;
        const char* shown;
        std::vector<long> letters;  // -1: no letter painted
    };
    // With marks off the mark is still cut from the text, but no letter gets a colour of its own,
    // hence the rows of -1. A mark whose letter names no colour, like q, paints in the base
    // colour.
    const Case cases[] = {
        // Creation leaves a text that only begins with "[" whole; its "[AB]" is a mark of no colour.
        {"[AB]Cool", true, "Cool", {b, b, b, b}},
        {"[AB]Cool", false, "Cool", {-1, -1, -1, -1}},
        {"12345678[y:abc]123456", false, "12345678abc123456", std::vector<long>(17, -1)},
        {"ab[y:cd]", true, "abcd", {b, b, y, y}},
        {"[q:words]", true, "words", {b, b, b, b, b}},
        // Malformed: shown unchanged, nothing painted.
        {"[c]", true, "[c]", {-1, -1, -1}},
        {"a[b", true, "a[b", {-1, -1, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        LabelEx* label = LabelManager::createLabel(c.text, 0, 24, base, c.marks);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->getString(), c.shown);
        // Holds even for "[q:words]", which covers the whole text, because q supplies no colour to
        // take over.
        EXPECT_EQ(label->getColor(), base);
        EXPECT_EQ(letterColours(label), c.letters);
    }
}

TEST_F(LabelTest, AWholeMarkColoursTheLabel) {
    LabelEx* label = LabelManager::createLabel("[g:words]", 0, 24, Color3B(10, 20, 30), true);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), "words");
    // The mark spans the whole text, so its green becomes the label's own colour and the caller's
    // is dropped.
    EXPECT_EQ(label->getColor(), Color3B(0, 255, 0));
    EXPECT_EQ(letterColours(label), (std::vector<long>(5, 0x00FF00)));
}

TEST_F(LabelTest, KerningIsIgnoredForSystemFonts) {
    LabelEx* trueType = LabelManager::createLabel("ab", 0, 24, 0, false);
    LabelEx* rounded = LabelManager::createLabel("ab", 4, 24, 0, false);
    trueType->setAdditionalKerning(3);
    rounded->setAdditionalKerning(3);
    EXPECT_FLOAT_EQ(trueType->getAdditionalKerning(), 3);
    // Style 4 uses a system font here, so the call leaves the kerning at 0.
    EXPECT_FLOAT_EQ(rounded->getAdditionalKerning(), 0);
    setLanguage(5);
    trueType->setAdditionalKerning(5);  // read at every call
    // The label was made with a font file, yet the setter goes by the language at the time of the
    // call. Under language 5 it does nothing, and the earlier 3 remains.
    EXPECT_FLOAT_EQ(trueType->getAdditionalKerning(), 3);
}

class NumberLabelTest : public test_support::GameGLTest {
protected:
    // Notes the text after each step of a sixtieth of a second, so entry i is what shows once i +
    // 1 frames have run.
    std::vector<std::string> frames(NumberLabel* label, int count) {
        std::vector<std::string> shown;
        for (int i = 0; i < count; ++i) {
            frame(1.0f / 60);
            shown.push_back(label->getString());
        }
        return shown;
    }
};

TEST_F(NumberLabelTest, CountsOnceOnScreen) {
    NumberLabel* label = LabelManager::createNumberLabel(0, 24, 0xFFFFFF, "%d", 0);
    ASSERT_NE(label, nullptr);
    engine::RefPtr<NumberLabel> keep(label);
    // Shown until the first number is drawn.
    EXPECT_EQ(label->getString(), "-");
    label->setNumber(5);
    EXPECT_EQ(frames(label, 2), (std::vector<std::string>{"-", "-"}));  // not on screen yet
    scene->addChild(label);
    // The first frame on screen draws the starting 0, then the count moves by 1 a frame and rests
    // at 5.
    EXPECT_EQ(frames(label, 7), (std::vector<std::string>{"0", "1", "2", "3", "4", "5", "5"}));

    label->setNumber(100);
    // The values fit a step of a sixth of the remaining distance, rounded down, plus 1. From 5, 95
    // / 6 gives 15 + 1 = 16 and so 21; then 79 / 6 gives 14 and 35, and 65 / 6 gives 11 and 46.
    EXPECT_EQ(frames(label, 3), (std::vector<std::string>{"21", "35", "46"}));
    label->setNumber(100);  // the same target mid-count redraws the shown number
    EXPECT_EQ(label->getString(), "46");
    // Setting the same target did not restart the count: 54 / 6 + 1 = 10 leads from 46 to 56.
    EXPECT_EQ(frames(label, 1), std::vector<std::string>{"56"});
}

TEST_F(NumberLabelTest, FormatsAndCountingOff) {
    NumberLabel* label = NumberLabel::create(0, 24, 0xFFFFFF, "%.1fh", 2);
    ASSERT_NE(label, nullptr);
    scene->addChild(label);
    label->setNumber(7);
    // Ten frames are more than the count from 0 to 7 needs, so the final value is read: 7 / 2 =
    // 3.5.
    frames(label, 10);
    EXPECT_EQ(label->getString(), "3.5h");
    label->setStringFormat("%d%%", 0);
    // The number is already 7, so this call only redraws it, now in the new format. A divisor of 0
    // leaves the number undivided.
    label->setNumber(7);
    EXPECT_EQ(label->getString(), "7%");
    // A whole-number field with a divisor gets the divided int, not a double it would misprint.
    label->setStringFormat("%d", 1);
    label->setNumber(7);
    EXPECT_EQ(label->getString(), "7");
    label->setStringFormat("%d%%", 2);
    label->setNumber(7);
    // 7 / 2 is cut to the whole number 3.
    EXPECT_EQ(label->getString(), "3%");
    label->setStringFormat("%d%%", 0);
    label->setNumber(7);

    label->setNumberAction(false);
    // Clearing the text makes any redraw visible in the next check.
    label->setString("");
    label->setNumber(9);
    frames(label, 3);
    EXPECT_EQ(label->getString(), "");
    // With counting off, the first call only stored the target. Repeating it redraws the number
    // last shown, still 7, while the target is 9.
    label->setNumber(9);
    EXPECT_EQ(label->getString(), "7%");
    EXPECT_EQ(label->getTargetNumber(), 9);
}

TEST_F(NumberLabelTest, FontsByStyleAndLanguage) {
    // Style 2 asks for a bitmap font in this language, so there is no label. Under language 3 the
    // same style gives a system font and succeeds, as checked below.
    EXPECT_EQ(NumberLabel::create(2, 24, 0, "%d", 0), nullptr);  // no bitmap-font number label
    setLanguage(3);
    NumberLabel* label = NumberLabel::create(0, 24, 0x102030, "%d", 0);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getKind(), Label::Kind::SystemFont);
    EXPECT_EQ(label->getSystemFontName(), "Arial");
    EXPECT_FLOAT_EQ(label->getFontSize(), 22);
    EXPECT_FLOAT_EQ(label->getScaleX(), 0.7f);
    EXPECT_EQ(label->getColor(), Color3B(0x10, 0x20, 0x30));
    NumberLabel* styled = NumberLabel::create(2, 24, 0, "%d", 0);
    ASSERT_NE(styled, nullptr);
    // The style's own colour wins over the 0 passed in, whereas style 0 above kept the caller's.
    EXPECT_EQ(styled->getColor(), Color3B(255, 245, 166));
}

}  // namespace
