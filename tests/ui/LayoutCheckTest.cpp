// The layout check on small trees: a clean screen, each kind of problem, what a player does not
// see (hidden, clipped away, under a full-screen mask) and an intended overlap.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/MenuItem.h"
#include "engine/render/ClippingNode.h"
#include "engine/render/Image.h"
#include "engine/render/Label.h"
#include "engine/render/LayerColor.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TempDir.h"
#include "ui/LayoutCheck.h"

namespace {

using engine::Node;
using engine::Size;
using engine::Vec2;
using Kind = LayoutProblem::Kind;

const engine::Rect SCREEN(0, 0, 400, 300);

class LayoutCheckTest : public test_support::EngineTest {
protected:
    void SetUp() override {
        ASSERT_FALSE(dir.path().empty());
        picture = dir / "plate.png";
        engine::Image(32, 32, std::vector<uint8_t>(32 * 32 * 4, 200)).savePNG(picture);
        root = engine::Node::create();
        root->setName("screen");
        // A panel: a nine-slice plate with its caption, an icon beside the caption, a button.
        panel = engine::Scale9Sprite::create(picture, engine::Rect(), engine::Rect(8, 8, 16, 16));
        panel->setPreferredSize(Size(300, 200));
        panel->setAnchorPoint(Vec2());
        panel->setPosition(50, 50);
        panel->setName("panel");
        root->addChild(panel);
        caption = text("Caption");
        caption->setPosition(150, 150);
        caption->setName("caption");
        panel->addChild(caption);
        icon = engine::Sprite::create(picture);
        icon->setPosition(40, 150);
        icon->setName("icon");
        panel->addChild(icon);
        button = engine::MenuItem::create(nullptr);
        button->setContentSize(Size(100, 40));
        button->setPosition(150, 50);
        button->setName("ok");
        panel->addChild(button);
        // The button's own picture, as an image button draws it.
        engine::Sprite* face = engine::Sprite::create(picture);
        face->setAnchorPoint(Vec2());
        face->setScale(100.0f / 32, 40.0f / 32);
        button->addChild(face, -1);
        label = text("OK");
        label->setPosition(50, 20);
        label->setName("label");
        button->addChild(label);
    }
    void TearDown() override {
        EngineTest::TearDown();
        engine::TextureCache::getInstance().removeAllTextures();
    }
    static engine::Label* text(const std::string& string) {
        engine::Label* made = engine::Label::createWithTTF(string, QV_PACKAGE_DIR "/font/AGENCYB.TTF", 24);
        EXPECT_NE(made, nullptr);
        return made;
    }
    std::vector<LayoutProblem> problems() const { return LayoutCheck::check(root, SCREEN); }

    test_support::TempDir dir;
    std::string picture;
    Node* root = nullptr;
    engine::Scale9Sprite* panel = nullptr;
    engine::Label* caption = nullptr;
    engine::Sprite* icon = nullptr;
    engine::MenuItem* button = nullptr;
    engine::Label* label = nullptr;
};

TEST_F(LayoutCheckTest, ACleanPanelHasNoProblems) {
    // Scenery as tall as half the screen, its top edge across the caption, lies behind it.
    engine::Sprite* scenery = engine::Sprite::create(picture);
    scenery->setScale(8);
    scenery->setAnchorPoint(Vec2());
    scenery->setPosition(0, -56);
    root->addChild(scenery, -1);
    EXPECT_TRUE(problems().empty()) << problems().front().describe();
}

// A report is read line by line: a text of several lines is described on one.
TEST_F(LayoutCheckTest, AProblemIsDescribedOnOneLine) {
    label->setString("Two\nlines");
    const std::vector<LayoutProblem> found = problems();
    ASSERT_FALSE(found.empty());
    const std::string line = found.front().describe();
    EXPECT_EQ(line.find('\n'), std::string::npos) << line;
    EXPECT_NE(line.find("\"Two\\nlines\""), std::string::npos) << line;
}

TEST_F(LayoutCheckTest, EachKindOfProblemIsReportedWithItsPaths) {
    struct Case {
        const char* what;
        std::function<void()> spoil;
        Kind kind;
        std::string path;
        std::string other;
    };
    const std::vector<Case> cases = {
        {"a caption past the panel's edge", [this] { caption->setPosition(295, 150); }, Kind::OffPlate,
         "screen/panel/caption", "screen/panel"},
        {"a button's text past the button", [this] { label->setPosition(100, 20); }, Kind::OffPlate,
         "screen/panel/ok/label", "screen/panel/ok"},
        {"a text that grew longer than its button", [this] { label->setString("A much longer caption"); },
         Kind::OffPlate, "screen/panel/ok/label", "screen/panel/ok"},
        {"two captions on each other",
         [this] {
             engine::Label* second = text("Second");
             second->setName("second");
             second->setPosition(160, 155);
             panel->addChild(second);
         },
         Kind::OverText, "screen/panel/caption", "screen/panel/second"},
        {"a caption half over the icon", [this] { icon->setPosition(110, 150); }, Kind::OverIcon,
         "screen/panel/caption", "screen/panel/icon"},
        {"a caption too long for its row, cut by the list's side",
         [this] {
             auto* list = engine::ClippingRectangleNode::create(engine::Rect(0, 0, 120, 40));
             list->setPosition(20, 100);
             panel->addChild(list);
             auto* row = engine::MenuItem::create(nullptr);
             row->setName("row");
             row->setAnchorPoint(Vec2());
             row->setContentSize(Size(120, 40));
             list->addChild(row);
             engine::Label* long_ = text("A caption longer than its row");
             long_->setName("long");
             long_->setPosition(60, 20);
             row->addChild(long_);
             icon->setVisible(false);
         },
         Kind::OffPlate, "screen/panel/ClippingRectangleNode/row/long", "screen/panel/ClippingRectangleNode/row"},
        {"a button cut by the right edge", [this] { panel->setPositionX(240); }, Kind::CutByScreen, "screen/panel/ok",
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        c.spoil();
        const std::vector<LayoutProblem> found = problems();
        ASSERT_FALSE(found.empty());
        const auto match = std::find_if(found.begin(), found.end(), [&c](const LayoutProblem& p) {
            return p.kind == c.kind && p.path == c.path && p.otherPath == c.other;
        });
        EXPECT_NE(match, found.end()) << found.front().describe();
        EXPECT_GT(match->by, LayoutCheck::SLACK);
        EXPECT_NE(match->describe().find(c.path), std::string::npos);
    }
}

TEST_F(LayoutCheckTest, WhatAPlayerDoesNotSeeIsNotChecked) {
    // Hidden: a caption far off its plate under an invisible parent.
    Node* hidden = Node::create();
    hidden->setVisible(false);
    panel->addChild(hidden);
    engine::Label* stray = text("Stray");
    stray->setPosition(500, 500);
    hidden->addChild(stray);
    // Clipped away: a row of a list scrolled out of its window shows nothing.
    auto* window = engine::ClippingRectangleNode::create(engine::Rect(0, 0, 100, 40));
    window->setPosition(100, 60);
    panel->addChild(window);
    engine::Label* row = text("Row");
    row->setPosition(50, 150);
    window->addChild(row);
    // A shadow copy two pixels under its text.
    engine::Label* shadow = text("Caption");
    shadow->setPosition(152, 148);
    panel->addChild(shadow, -1);
    EXPECT_TRUE(problems().empty()) << problems().front().describe();

    // A popup's dimming mask leaves the panel readable, so its faults count; an opaque page over
    // it hides them.
    caption->setPosition(295, 150);
    root->addChild(engine::LayerColor::create(engine::Color4B(0, 0, 0, 155), 400, 300));
    ASSERT_FALSE(problems().empty());
    root->addChild(engine::LayerColor::create(engine::Color4B(20, 20, 20, 255), 400, 300));
    EXPECT_TRUE(problems().empty()) << problems().front().describe();

    // A popup's panel over half of a caption below: its own caption meets that one only where
    // the panel hides it.
    caption->setPosition(150, 150);
    root->removeChild(root->getChildren().back());
    engine::LayerColor* popup = engine::LayerColor::create(engine::Color4B(20, 20, 20, 255), 200, 100);
    popup->setPosition(200, 150);
    root->addChild(popup);
    engine::Label* title = text("Title");
    title->setPosition(40, 50);
    popup->addChild(title);
    EXPECT_TRUE(problems().empty()) << problems().front().describe();
    popup->setOpacity(155);
    EXPECT_FALSE(problems().empty());
}

TEST_F(LayoutCheckTest, ARedDotOverACaptionIsAnIntendedOverlap) {
    engine::Sprite* dot = engine::Sprite::create(picture);
    dot->setPosition(150, 160);
    panel->addChild(dot);
    ASSERT_EQ(problems().size(), 1u);
    EXPECT_EQ(problems().front().kind, Kind::OverIcon);
    dot->setName("red_dot");
    EXPECT_TRUE(problems().empty()) << problems().front().describe();
}

}  // namespace
