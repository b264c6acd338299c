/*
 * Checks the buttons' pictures, labels and texture counts, partly by drawing them and reading
 * pixels back. The fixture sits on a GL test base and writes plain one-colour PNG files, so an
 * expected pixel follows from the colour and the shader alone. Tests load those files through the
 * button factories, then inspect the normal, selected and disabled images. Texture counts per
 * path, kept by the resource manager, show whether each button gives back what it took.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "GameGLTest.h"
#include "base/HighlightButton.h"
#include "base/OverlayButton.h"
#include "base/ResourceManager.h"
#include "base/ShaderProgramManager.h"
#include "base/ShaderProgramName.h"
#include "base/SpriteButton.h"
#include "base/UIHelper.h"
#include "engine/core/Menu.h"
#include "engine/core/TouchTracker.h"
#include "engine/render/Label.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/render/Sprite.h"

namespace {

using test_support::channel;

class ButtonTest : public test_support::GameGLTest {
protected:
    void SetUp() override {
        // The base is set up first and torn down last, so its GL environment surrounds everything
        // done here.
        test_support::GameGLTest::SetUp();
        dir = ::testing::TempDir() + "qv_buttons_" + std::to_string(::getpid()) + "/";
        std::filesystem::create_directories(dir);
    }
    void TearDown() override {
        std::filesystem::remove_all(dir);
        test_support::GameGLTest::TearDown();
    }
    // Writes a picture of one colour and returns its full path. The colour is packed as red,
    // green, blue, alpha from the top byte down: 0x3050A0FF gives the bytes 0x30, 0x50, 0xA0,
    // 0xFF.
    std::string picture(const std::string& name, int w, int h, uint32_t rgba) {
        std::vector<uint8_t> data(static_cast<size_t>(w) * h * 4);
        for (size_t i = 0; i < data.size(); i += 4) {
            data[i] = static_cast<uint8_t>(rgba >> 24), data[i + 1] = static_cast<uint8_t>(rgba >> 16);
            data[i + 2] = static_cast<uint8_t>(rgba >> 8), data[i + 3] = static_cast<uint8_t>(rgba);
        }
        std::string path = dir + name;
        engine::Image(w, h, std::move(data)).savePNG(path);
        return path;
    }
    static engine::GLProgram* program(const char* name) {
        return ShaderProgramManager::getInstance()->getProgram(name);
    }
    // Gives null both for a node that can't carry a program and for one with no program state, so
    // a comparison with an expected program simply fails.
    static engine::GLProgram* programOf(engine::Node* node) {
        auto* target = dynamic_cast<engine::ProgramTarget*>(node);
        return target && target->getGLProgramState() ? target->getGLProgramState()->program() : nullptr;
    }

    std::string dir;
};

TEST_F(ButtonTest, PressedAndDisabledLooksComeFromTheShaders) {
    const std::string red = picture("red.png", 40, 20, 0xFF0000FF);
    int clicks = 0;
    HighlightButton* button = HighlightButton::create(red, [&clicks](engine::Ref*) { ++clicks; });
    ASSERT_NE(button, nullptr);
    // All three looks use the same picture. Only the program differs, so pressed and disabled need
    // no artwork of their own.
    EXPECT_EQ(programOf(button->getSelectedImage()), program(ShaderProgramName::ButtonPressed_noMVP));
    EXPECT_EQ(programOf(button->getDisabledImage()), program(ShaderProgramName::GrayEffect_noMVP));
    engine::Menu* menu = engine::Menu::create({button});
    button->setPosition(64, 64);
    scene->addChild(menu);

    EXPECT_NEAR(channel(at(frame(), 64, 64), 0), 255, 2);
    engine::TouchTracker touches;
    touches.began(0, engine::Vec2(64, 64));
    // Drawn while the finger is still down; after the touch ends the button would show its normal
    // look again.
    uint32_t pressed = at(frame(), 64, 64);
    // About 0.65 of the full 255, with some room for rounding in the shader and the frame buffer.
    EXPECT_NEAR(channel(pressed, 0), 166, 3);
    EXPECT_NEAR(channel(pressed, 1), 0, 2);
    touches.ended(0, engine::Vec2(64, 64));
    EXPECT_EQ(clicks, 1);

    button->setEnabled(false);
    uint32_t disabled = at(frame(), 64, 64);
    // Grey means three equal channels, so the test doesn't depend on the exact brightness the
    // shader picks.
    EXPECT_EQ(channel(disabled, 0), channel(disabled, 1));
    EXPECT_EQ(channel(disabled, 1), channel(disabled, 2));
    // A disabled button takes no click: the count stays at the one made before.
    touches.tap(engine::Vec2(64, 64));
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, TextOnEveryLookWithAGreyedWhiteLabelWhenDisabled) {
    HighlightButton* button = HighlightButton::create(picture("blue.png", 80, 30, 0x0000FFFF), nullptr);
    ASSERT_NE(button, nullptr);
    // The short form only changes labels that exist; it has no size or colour to make one with.
    button->setText("Later");  // no text yet: nothing happens
    EXPECT_EQ(button->getNormalImage()->getChildrenCount(), 0u);

    // Adds a label to each of the three images. The picture is 80 x 30, so the centre (40, 15)
    // moved by the offset (4, 0) gives (44, 15).
    button->setText("Go", 0, 20, 0xFF0000, engine::Vec2(4, 0));
    engine::Node* images[] = {button->getNormalImage(), button->getSelectedImage(), button->getDisabledImage()};
    // The disabled label is white, not red, and gets its grey from the same program as the
    // disabled picture.
    const engine::Color3B colours[] = {{255, 0, 0}, {255, 0, 0}, {255, 255, 255}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        auto* label = dynamic_cast<engine::Label*>(images[i]->getChildByTag(HighlightButton::TEXT_TAG));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->getLocalZOrder(), 1);
        EXPECT_EQ(label->getColor(), colours[i]);
        EXPECT_EQ(label->getString(), "Go");
        EXPECT_FLOAT_EQ(label->getPositionX(), 44);
        EXPECT_FLOAT_EQ(label->getPositionY(), 15);
    }
    auto* greyLabel = dynamic_cast<engine::Label*>(images[2]->getChildByTag(HighlightButton::TEXT_TAG));
    // The engine keeps one state per program, so comparing the pointers is enough.
    EXPECT_EQ(greyLabel->getGLProgramState(),
              engine::GLProgramState::getOrCreateWithGLProgram(program(ShaderProgramName::GrayEffect_noMVP)));

    // Now that labels exist, the short form changes the text on all three looks.
    button->setText("Stop");
    button->setTextDimensions(70, 0);
    for (engine::Node* image : images) {
        auto* label = dynamic_cast<engine::Label*>(image->getChildByTag(HighlightButton::TEXT_TAG));
        EXPECT_EQ(label->getString(), "Stop");
        EXPECT_FLOAT_EQ(label->getDimensions().width, 70);
    }
}

TEST_F(ButtonTest, NineSliceButtonsTruncateTheirInsets) {
    const std::string path = picture("frame.png", 120, 60, 0x808080FF);
    engine::Scale9Sprite* slice = UIHelper::createScale9Sprite(path, 100, 60, 10, 20, 30, 5);
    ASSERT_NE(slice, nullptr);
    // The insets are left 10, top 20, right 30 and bottom 5. The stretching middle is therefore
    // 100 - 10 - 30 = 60 wide and 60 - 20 - 5 = 35 high.
    EXPECT_EQ(slice->getCapInsets(), engine::Rect(10, 20, 60, 35));

    // Fractions are cut off before the sum, so this gives the same 60 x 35 as the whole numbers
    // above. Rounding would give 101 - 11 - 31 = 59 for the width.
    HighlightButton* button = HighlightButton::createWithScale9(path, 100.9f, 60.2f, 10.7f, 20.5f, 30.9f, 5.1f,
                                                                engine::Size(200, 80), nullptr);
    ASSERT_NE(button, nullptr);
    auto* normal = dynamic_cast<engine::Scale9Sprite*>(button->getNormalImage());
    ASSERT_NE(normal, nullptr);
    EXPECT_EQ(normal->getOriginalSize(), engine::Size(100, 60));
    EXPECT_EQ(normal->getCapInsets(), engine::Rect(10, 20, 60, 35));
    EXPECT_EQ(button->getContentSize(), engine::Size(200, 80));
    EXPECT_EQ(programOf(button->getDisabledImage()), program(ShaderProgramName::GrayEffect_noMVP));

    // A missing picture gives no button at all rather than an empty one.
    EXPECT_EQ(HighlightButton::create(dir + "missing.png", nullptr), nullptr);
}

TEST_F(ButtonTest, ButtonsGiveTheirPicturesBack) {
    const std::string path = picture("red.png", 40, 20, 0xFF0000FF);
    ResourceManager* resources = ResourceManager::getInstance();
    {
        engine::RefPtr<HighlightButton> button(HighlightButton::create(path, nullptr));
        // One use for each of the three looks, although they share a file.
        EXPECT_EQ(resources->getTextureCount(path), 3);
        // Drained inside the scope, so that the RefPtr holds the last reference and the button is
        // destroyed at the closing brace, before the count is read again.
        engine::AutoreleasePool::instance().drain();
    }
    EXPECT_EQ(resources->getTextureCount(path), 0);

    // Any text id now reads "Buy", so the labels don't depend on a text table.
    TextSource::setTextProvider([](int) { return std::string("Buy"); });
    engine::Node* owner = engine::Node::create();
    // Here the textures are counted against the owner node, and they are given back by releasing
    // that owner while the button object still exists.
    std::unique_ptr<SpriteButton> sprite = SpriteButton::create(nullptr, 3, owner, path, path, path, 6, 90);
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(resources->getTextureCount(path), 3);
    const engine::Color3B colours[] = {{255, 255, 255}, {0, 0, 0}, {202, 202, 202}};
    engine::Label* labels[] = {sprite->getNormalLabel(), sprite->getSelectedLabel(), sprite->getDisabledLabel()};
    for (int i = 0; i < 3; ++i) {
        ASSERT_NE(labels[i], nullptr);
        EXPECT_EQ(labels[i]->getString(), "Buy");
        EXPECT_EQ(labels[i]->getColor(), colours[i]);
        EXPECT_FLOAT_EQ(labels[i]->getDimensions().width, 90);
        EXPECT_FLOAT_EQ(labels[i]->getPositionX(), 26);  // centred in 40, moved right by 6
    }
    sprite->setString("Sold");
    EXPECT_EQ(labels[2]->getString(), "Sold");
    resources->releaseResources(owner);
    EXPECT_EQ(resources->getTextureCount(path), 0);
}

TEST_F(ButtonTest, OverlayButtonRaisesItsOverlayAndRecoloursItsTextWhenPressed) {
    const std::string background = picture("bg.png", 100, 40, 0x3050A0FF);
    const std::string overlay = picture("ribbon.png", 60, 20, 0xFFD000FF);
    engine::MenuItemImage* item = SpecialButton::createOverlay(nullptr, background, overlay, "Go", 0xFFFFFF, 0xFFD000);
    ASSERT_NE(item, nullptr);
    // This button loads its pictures without going through the resource manager's counts, so there
    // is nothing to release for it later.
    EXPECT_EQ(ResourceManager::getInstance()->getTextureCount(background), 0);

    struct Look {
        engine::Node* node;
        engine::Color3B text;
        size_t children;
    };
    // The normal look has just the label; the pressed one has the overlay as a second child.
    // 0xFFD000 unpacks to (255, 208, 0).
    const Look looks[] = {{item->getNormalImage(), {255, 255, 255}, 1}, {item->getSelectedImage(), {255, 208, 0}, 2}};
    for (const Look& look : looks) {
        ASSERT_NE(look.node, nullptr);
        // The overlay doesn't enlarge the pressed look, even though it stands out above it.
        EXPECT_EQ(look.node->getContentSize(), engine::Size(100, 40));
        ASSERT_EQ(look.node->getChildrenCount(), look.children);
        engine::Label* label = nullptr;
        // Children are told apart by type, so the test doesn't rely on the order in which they
        // were added.
        for (engine::Node* child : look.node->getChildren())
            if (auto* l = dynamic_cast<engine::Label*>(child)) label = l;
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->getString(), "Go");
        EXPECT_EQ(label->getColor(), look.text);
        EXPECT_TRUE(label->isShadowEnabled());
        EXPECT_EQ(label->getShadowOffset(), engine::Size(-1, 1));
    }
    // The overlay's top edge stands 32 units above the background's, centred.
    engine::Node* ribbon = nullptr;
    for (engine::Node* child : item->getSelectedImage()->getChildren())
        if (!dynamic_cast<engine::Label*>(child)) ribbon = child;
    ASSERT_NE(ribbon, nullptr);
    EXPECT_FLOAT_EQ(ribbon->getBoundingBox().getMaxY(), 40 + SpecialButton::OVERLAY_RISE);
    EXPECT_FLOAT_EQ(ribbon->getBoundingBox().getMidX(), 50);

    // Without its background picture the button isn't made, even when the overlay exists.
    EXPECT_EQ(SpecialButton::createOverlay(nullptr, dir + "missing.png", overlay, "Go", 0, 0), nullptr);
}

TEST(UIHelperTest, VisibleParentAndCascadingOpacity) {
    // Only the root needs a holder, since parents keep their children. This lets the pool be
    // drained at the end while the tree is still referenced.
    engine::RefPtr<engine::Node> root(engine::Node::create());
    engine::Node* panel = engine::Node::create();
    engine::Node* row = engine::Node::create();
    engine::Node* item = engine::Node::create();
    root->addChild(panel);
    panel->addChild(row);
    row->addChild(item);
    EXPECT_TRUE(UIHelper::isVisibleParent(item));
    // Hiding a node two levels up is enough to make the answer false, though the item's own flag
    // is still on.
    panel->setVisible(false);
    EXPECT_FALSE(UIHelper::isVisibleParent(item));
    panel->setVisible(true);
    root->setVisible(false);  // the root is not tested
    EXPECT_TRUE(UIHelper::isVisibleParent(item));
    // A node without a parent is its own root, so even its own hidden state doesn't count.
    engine::RefPtr<engine::Node> lone(engine::Node::create());
    lone->setVisible(false);
    EXPECT_TRUE(UIHelper::isVisibleParent(lone.get()));

    // One call on the root reaches each level below it, down to the item, and sets the root as
    // well.
    UIHelper::setCascadeOpacityEnabled(root.get());
    for (engine::Node* node : {root.get(), panel, row, item}) EXPECT_TRUE(node->isCascadeOpacityEnabled());
    engine::AutoreleasePool::instance().drain();
}

}  // namespace
