/*
 * Checks how LabelManager turns text with colour marks such as [y:300] into a RichText, and what
 * labels that RichText then shows. The helpers read the two levels apart: stretches() gives the
 * elements as they were parsed, labels() the child nodes made from them after line breaking. Most
 * tests use the system font, so they need no package files, while a font file that is absent
 * serves as the failure case. The language comes from a provider shared by the process, which is
 * cleared after each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/LabelEx.h"
#include "base/LabelManager.h"
#include "base/util/TextSource.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/io/FileUtils.h"
#include "engine/ui/RichText.h"

namespace {

using engine::Color3B;

constexpr int kSystemFontStyle = 4;  // the system font in language 0: no font file needed

struct Stretch {
    std::string text;
    Color3B color;
};

// Copies text and colour out of the elements, so the result stays valid after the RichText is
// updated. Elements that are not text are skipped.
std::vector<Stretch> stretches(const engine::RichText* rich) {
    std::vector<Stretch> out;
    for (const auto& element : rich->getElements()) {
        const auto* text = dynamic_cast<const engine::RichElementText*>(element.get());
        if (text) out.push_back({text->getText(), text->getColor()});
    }
    return out;
}

// The pointers belong to the RichText and may be used only as long as it keeps these children.
std::vector<LabelEx*> labels(engine::RichText* rich) {
    std::vector<LabelEx*> out;
    for (engine::Node* child : rich->getChildren()) {
        if (auto* label = dynamic_cast<LabelEx*>(child)) out.push_back(label);
    }
    return out;
}

class RichTextLabelsTest : public ::testing::Test {
protected:
    void TearDown() override {
        // The provider and FileUtils outlive a test, so a language set here would otherwise change
        // the fonts in later tests.
        TextSource::setLanguageProvider(nullptr);
        engine::AutoreleasePool::instance().drain();
        engine::FileUtils::getInstance().reset();
    }
    static void setLanguage(int language) {
        // The number is captured by value because the provider is called after this function has
        // returned.
        TextSource::setLanguageProvider([language] { return language; });
    }
};

TEST_F(RichTextLabelsTest, MarksBecomeStretchesInTheirColours) {
    const Color3B base(10, 20, 30);
    struct Case {
        const char* text;
        std::vector<Stretch> stretches;
    };
    // A mark is a letter, a colon and the text to colour. The brackets, letter and colon are
    // dropped, while spaces around the mark stay with the neighbouring stretches.
    const std::vector<Case> cases = {
        {"Gain [y:300] gold", {{"Gain ", base}, {"300", {255, 255, 0}}, {" gold", base}}},
        {"[g:all]", {{"all", {0, 255, 0}}}},
        {"[q:odd] letter", {{"odd", base}, {" letter", base}}},  // no colour letter: the base colour
        {"ü [r:ö]", {{"ü ", base}, {"ö", {255, 0, 0}}}},
        // A malformed first mark: the whole text as written, the later mark included.
        {"a [b] c [y:hi]", {{"a [b] c [y:hi]", base}}},
        {"", {}},
    };
    for (const Case& c : cases) {
        engine::RichText* rich = LabelManager::createRichText(c.text, kSystemFontStyle, 20, base, 0);
        ASSERT_NE(rich, nullptr) << c.text;
        const std::vector<Stretch> got = stretches(rich);
        // The sizes must match before the loop below may index both lists.
        ASSERT_EQ(got.size(), c.stretches.size()) << c.text;
        for (size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i].text, c.stretches[i].text) << c.text;
            EXPECT_EQ(got[i].color, c.stretches[i].color) << c.text;
        }
    }
}

TEST_F(RichTextLabelsTest, StretchesAreShownAsWrittenWhenTheyBreak) {
    // Narrow enough that every word has a line of its own: the parts are not read for marks again.
    engine::RichText* rich = LabelManager::createRichText("a [b] c [y:hi]", kSystemFontStyle, 20, {0, 0, 0}, 30);
    ASSERT_NE(rich, nullptr);
    std::string shown;
    for (LabelEx* label : labels(rich)) shown += label->getString();
    // The spaces are missing because the line breaks fell on them. The brackets remain, which
    // shows that "[y:hi]" was not turned into a coloured "hi" on its own line.
    EXPECT_EQ(shown, "a[b]c[y:hi]");
    EXPECT_GT(rich->getLineCount(), 1);
}

TEST_F(RichTextLabelsTest, TheFontStyleAdaptsToTheLanguage) {
    setLanguage(2);  // French: "Arial", 4 smaller, the style's own colour, narrowed
    engine::RichText* rich = LabelManager::createRichText("Or [r:rouge]", 1, 30, {0, 0, 0}, 0);
    ASSERT_NE(rich, nullptr);
    const std::vector<Stretch> got = stretches(rich);
    ASSERT_EQ(got.size(), 2u);
    // The black passed in is ignored here, since this style brings its own colour in this
    // language.
    EXPECT_EQ(got[0].color, Color3B(255, 255, 236));
    EXPECT_EQ(got[1].color, Color3B(255, 0, 0));  // a mark keeps its colour
    const std::vector<LabelEx*> shown = labels(rich);
    ASSERT_EQ(shown.size(), 2u);
    for (LabelEx* label : shown) {
        EXPECT_EQ(label->getFontType(1), LabelEx::FONT_SYSTEM);
        // The requested 30 less 4.
        EXPECT_FLOAT_EQ(label->getFontSize(), 26);
        EXPECT_FLOAT_EQ(label->getScaleX(), 0.7f);
    }
    EXPECT_EQ(shown[0]->getColor(), Color3B(255, 255, 236));
    EXPECT_EQ(shown[1]->getColor(), Color3B(255, 0, 0));
    // The second stretch starts where the narrowed first one ends.
    EXPECT_FLOAT_EQ(shown[1]->getBoundingBox().getMinX(), shown[0]->getBoundingBox().getMaxX());
    // The width of the whole text counts the narrowed labels as drawn, not their unscaled size.
    EXPECT_FLOAT_EQ(rich->getContentSize().width, shown[1]->getBoundingBox().getMaxX());
}

TEST_F(RichTextLabelsTest, UpdatingReplacesTheElementsUnlessTheFontIsMissing) {
    engine::RichText* rich = LabelManager::createRichText("one [g:two]", kSystemFontStyle, 20, {1, 2, 3}, 0);
    ASSERT_NE(rich, nullptr);
    // The two old elements give way to the single new one; nothing is appended.
    ASSERT_TRUE(LabelManager::updateRichText(rich, "[r:three]", kSystemFontStyle, 20, {1, 2, 3}));
    ASSERT_EQ(stretches(rich).size(), 1u);
    EXPECT_EQ(stretches(rich)[0].text, "three");

    // Font style 0 is a font file, which this package lacks.
    EXPECT_FALSE(LabelManager::updateRichText(rich, "four", 0, 20, {1, 2, 3}));
    // A failed update must leave the old elements in place, so the text stays on screen.
    EXPECT_EQ(stretches(rich)[0].text, "three");
    // With no usable font, creation gives null and not an empty object, so callers must check the
    // result.
    EXPECT_EQ(LabelManager::createRichText("four", 0, 20, {1, 2, 3}, 0), nullptr);
    EXPECT_EQ(LabelManager::getRichElementText("four", 0, 20, {1, 2, 3}), nullptr);
    EXPECT_FALSE(LabelManager::updateRichText(nullptr, "four", kSystemFontStyle, 20, {1, 2, 3}));

    // This call makes one element and does not read marks: the brackets stay in the text and the
    // colour is the one passed in.
    engine::RichElementText* element =
        LabelManager::getRichElementText("[y:as written]", kSystemFontStyle, 20, {4, 5, 6});
    ASSERT_NE(element, nullptr);
    EXPECT_EQ(element->getColor(), Color3B(4, 5, 6));
    engine::Label* label = element->makeLabel(element->getText());
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), "[y:as written]");
}

}  // namespace
