/*
 * Lays out texts, pictures and custom nodes in a RichText and checks how they break into lines and
 * where they stand. SetUp writes small pictures of known size into a temporary package directory,
 * so widths and heights can be worked out by hand. The text helper builds elements on these cells,
 * and the lines helper reads the result back from the label children. Layout is checked after each
 * change without asking for it.
 */
#include "engine/ui/RichText.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/io/FileUtils.h"
#include "engine/render/Image.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "tests/engine/ui/UiTestFixture.h"

namespace engine {
namespace {

// Labels on a char map of 10 x 20 cells, so that every letter is 10 wide and every line 20 high;
// a picture of 30 x 40.
class RichTextTest : public test_support::UiTest {
protected:
    void SetUp() override {
        // The base fixture comes up first and, in TearDown, goes down before the textures and the
        // package directory are removed.
        UiTest::SetUp();
        package = ::testing::TempDir() + "qv_richtext_" + std::to_string(::getpid()) + "/";
        // The process id in the path keeps test processes that run side by side out of each
        // other's pictures.
        std::filesystem::create_directories(package);
        // From here on, plain names such as "cells.png" are found in this directory.
        FileUtils::getInstance().setPackageDirectory(package);
        // 950 / 10 = 95 cells, one for each printable ASCII character from the space on.
        Image(950, 20, std::vector<uint8_t>(950 * 20 * 4, 255)).savePNG(package + "cells.png");
        Image(30, 40, std::vector<uint8_t>(30 * 40 * 4, 255)).savePNG(package + "picture.png");
    }
    void TearDown() override {
        UiTest::TearDown();
        // Textures loaded from this package go with it, so a later test loads its own pictures.
        TextureCache::getInstance().removeAllTextures();
        FileUtils::getInstance().reset();
        // With an error code the removal reports a failure instead of throwing, and the result is
        // not looked at.
        std::error_code ignored;
        std::filesystem::remove_all(package, ignored);
    }
    static RichElementText* text(const std::string& words, const Color3B& color = Color3B::WHITE) {
        // The function is called with the part to show, not the whole text, because an element
        // broken over several lines needs a label for each piece.
        return RichElementText::create(
            words,
            [](const std::string& part) -> Label* {
                Label* label = Label::createWithCharMap("cells.png", 10, 20, ' ');
                if (label) label->setString(part);
                return label;
            },
            color);
    }
    // The texts of the labels by line, from the top (a line is told by its labels' bottom).
    static std::vector<std::string> lines(RichText* rich) {
        // The descending order puts the highest bottom, the top line, first. Labels on one line
        // share the same bottom and are joined in child order. A line without labels has no entry,
        // so the count here can be lower than getLineCount.
        std::map<float, std::string, std::greater<>> byBottom;
        for (Node* child : rich->getChildren()) {
            if (auto* label = dynamic_cast<Label*>(child))
                byBottom[child->getBoundingBox().getMinY()] += label->getString();
        }
        std::vector<std::string> out;
        for (const auto& [bottom, words] : byBottom) out.push_back(words);
        return out;
    }

    std::string package;
};

TEST_F(RichTextTest, TextsBreakAfterTheLastWordThatFits) {
    struct Case {
        const char* text;
        std::vector<std::string> lines;
    };
    // A width of 100 holds ten letters. "first line" is exactly ten and fits; "hi there you" has
    // twelve and breaks after "there". The space at a break is dropped. A word that is too long
    // starts on a line of its own and is cut after ten letters.
    const std::vector<Case> cases = {
        {"hello world", {"hello", "world"}},
        {"hi there you", {"hi there", "you"}},
        {"abcdefghijklmno", {"abcdefghij", "klmno"}},  // a word longer than a line
        {"a abcdefghijkl", {"a", "abcdefghij", "kl"}},
        {"one  two", {"one  two"}},  // fits: the spaces stay
        {"one\ntwo", {"one", "two"}},
        {"first line breaks here", {"first line", "breaks", "here"}},
    };
    for (const Case& c : cases) {
        RichText* rich = RichText::create(100);
        rich->pushBackElement(text(c.text));
        EXPECT_EQ(lines(rich), c.lines) << c.text;
        EXPECT_EQ(rich->getLineCount(), static_cast<int>(c.lines.size())) << c.text;
        // The width stays the given 100 even where the lines are shorter.
        EXPECT_EQ(rich->getContentSize(), Size(100, 20.0f * c.lines.size())) << c.text;
    }
}

TEST_F(RichTextTest, ElementsFlowOnOneLineAndStandOnItsBottom) {
    RichText* rich = RichText::create(100);
    rich->setVerticalSpace(5);
    Node* custom = Node::create();
    custom->setContentSize(Size(20, 10));
    custom->setAnchorPoint(Vec2(0.5f, 0.5f));
    rich->pushBackElement(text("abc", Color3B(255, 0, 0)));
    rich->pushBackElement(RichElementImage::create("picture.png", Color3B(0, 255, 0), 128));
    rich->pushBackElement(RichElementCustomNode::create(custom));    // 30 + 30 + 20: fits
    rich->pushBackElement(RichElementImage::create("picture.png"));  // 80 + 30: the next line
    rich->pushBackElement(text("de"));

    // Line one is 40 high (the picture), line two too; 5 between them.
    ASSERT_EQ(rich->getLineCount(), 2);
    // 40 + 5 + 40 = 85.
    EXPECT_EQ(rich->getContentSize(), Size(100, 85));
    std::vector<Node*> children = rich->getChildren();
    ASSERT_EQ(children.size(), 5u);
    // y counts from the bottom, so the first line stands at 40 + 5 = 45. Letters, pictures and
    // nodes share that bottom whatever their height.
    const std::vector<Rect> boxes = {
        {0, 45, 30, 20}, {30, 45, 30, 40}, {60, 45, 20, 10}, {0, 0, 30, 40}, {30, 0, 20, 20}};
    for (size_t i = 0; i < boxes.size(); ++i) EXPECT_EQ(children[i]->getBoundingBox(), boxes[i]) << i;
    EXPECT_EQ(children[0]->getColor(), Color3B(255, 0, 0));
    EXPECT_EQ(children[1]->getColor(), Color3B(0, 255, 0));
    EXPECT_EQ(children[1]->getOpacity(), 128);
    EXPECT_EQ(children[2], custom);
    EXPECT_EQ(custom->getAnchorPoint(), Vec2(0.5f, 0.5f));  // the caller's node keeps its anchor

    // Changes lay it out again.
    rich->removeElement(1);
    // Without the first picture the widths are 30 + 20 + 30 + 20 = 100, which just fits.
    EXPECT_EQ(rich->getLineCount(), 1);
    EXPECT_EQ(rich->getContentSize(), Size(100, 40));
    rich->insertElement(text("zz"), 0);
    // The 20 of "zz" push the sum to 120. The second line is then 20 high, and with the space of 5
    // the first stands at 25.
    EXPECT_EQ(rich->getChildren()[0]->getBoundingBox(), Rect(0, 25, 20, 20));  // "de" went to a line of its own
    rich->removeAllElements();
    EXPECT_TRUE(rich->getChildren().empty());
    EXPECT_EQ(rich->getContentSize(), Size(100, 0));
}

TEST_F(RichTextTest, WithoutALineWidthOnlyLineBreaksBreak) {
    RichText* rich = RichText::create();
    rich->pushBackElement(text("a long text that goes on"));
    // The "!" continues the line the first element left open; a new element does not start a new
    // line.
    rich->pushBackElement(text("!\n\nend"));
    EXPECT_EQ(lines(rich), (std::vector<std::string>{"a long text that goes on!", "end"}));
    EXPECT_EQ(rich->getLineCount(), 3);  // the empty line keeps the letters' height
    // Without a given width the longest line sets it: 24 letters and the "!" make 250.
    EXPECT_EQ(rich->getContentSize(), Size(250, 60));
}

TEST_F(RichTextTest, WhatCannotBeShownIsLeftOut) {
    RichText* rich = RichText::create(100);
    rich->pushBackElement(RichElementImage::create("missing.png"));
    rich->pushBackElement(RichElementText::create(
        "lost", [](const std::string&) -> Label* { return nullptr; }, Color3B::WHITE));
    rich->pushBackElement(nullptr);
    rich->pushBackElement(text("kept"));
    EXPECT_EQ(RichElementCustomNode::create(nullptr), nullptr);
    // The null was not added, but the picture and the text that give no node stay in the list;
    // they just have no child.
    EXPECT_EQ(rich->getElements().size(), 3u);
    EXPECT_EQ(lines(rich), std::vector<std::string>{"kept"});
}

TEST_F(RichTextTest, AFontNameIsAFontFileWhenOneExistsElseASystemFont) {
    RichElementText* system = RichElementText::create("x", "Arial", 20, Color3B::WHITE);
    Label* label = system->makeLabel("x");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getKind(), Label::Kind::SystemFont);
    EXPECT_FLOAT_EQ(label->getFontSize(), 20);

    // A file that is no font: no label, so nothing is shown.
    RichElementText* file = RichElementText::create("x", "cells.png", 20, Color3B::WHITE);
    // There is no fall back to a system font: that the file exists settles the choice.
    EXPECT_EQ(file->makeLabel("x"), nullptr);
}

}  // namespace
}  // namespace engine
