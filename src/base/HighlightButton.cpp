/*
 * Builds a button from three copies of one picture and tells their states apart by shader program
 * instead of by artwork. Both factories end in initWithImages(), which gives the pressed and
 * disabled copies their programs before the menu item takes them. The caption is a label on each
 * image, found again by TEXT_TAG, so the text setters work only after the five-argument setText()
 * has made the labels.
 */
#include "base/HighlightButton.h"

#include "base/LabelEx.h"
#include "base/LabelManager.h"
#include "base/LayoutUtil.h"
#include "base/ResourceManager.h"
#include "base/ShaderProgramManager.h"
#include "base/ShaderProgramName.h"
#include "base/UIHelper.h"
#include "engine/base/Log.h"
#include "engine/render/GLProgramState.h"
#include "engine/render/ProgramTarget.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/render/Sprite.h"

namespace {

// An image that is null or not a ProgramTarget is left as it is, since dynamic_cast gives null for
// both.
void giveProgram(engine::Node* image, const char* programName) {
    auto* target = dynamic_cast<engine::ProgramTarget*>(image);
    if (!target) return;
    engine::GLProgram* program = ShaderProgramManager::getInstance()->getProgram(programName);
    target->setGLProgramState(engine::GLProgramState::create(program));
}

}  // namespace

HighlightButton::~HighlightButton() { ResourceManager::getInstance()->releaseResources(this); }

bool HighlightButton::initWithImages(engine::Node* normal, engine::Node* pressed, engine::Node* disabled,
                                     Callback callback) {
    // One missing image fails the whole button, so the factories log the path and return null.
    if (!normal || !pressed || !disabled) return false;
    giveProgram(pressed, ShaderProgramName::ButtonPressed_noMVP);
    giveProgram(disabled, ShaderProgramName::GrayEffect_noMVP);
    return initWithLooks(normal, pressed, disabled, std::move(callback));
}

HighlightButton* HighlightButton::create(const std::string& path, Callback callback) {
    HighlightButton* button = engine::createAutoreleasedWith<HighlightButton>([&](HighlightButton& b) {
        ResourceManager* resources = ResourceManager::getInstance();
        // Three separate sprites are needed, because a node has a single parent and each look
        // carries its own program.
        return b.initWithImages(resources->createSprite(&b, path), resources->createSprite(&b, path),
                                resources->createSprite(&b, path), std::move(callback));
    });
    if (!button) QV_LOGE("HighlightButton: no picture %s", path.c_str());
    return button;
}

HighlightButton* HighlightButton::createWithScale9(const std::string& path, float width, float height, float left,
                                                   float top, float right, float bottom,
                                                   const engine::Size& preferredSize, Callback callback) {
    // Called once for each look, so every image is a new nine-slice sprite with the same preferred
    // size. A null result is passed on and refused by initWithImages().
    auto image = [&]() -> engine::Node* {
        engine::Scale9Sprite* sprite = UIHelper::createScale9Sprite(
            path, static_cast<int>(width), static_cast<int>(height), static_cast<int>(left), static_cast<int>(top),
            static_cast<int>(right), static_cast<int>(bottom));
        if (sprite) sprite->setPreferredSize(preferredSize);
        return sprite;
    };
    HighlightButton* button = engine::createAutoreleasedWith<HighlightButton>(
        [&](HighlightButton& b) { return b.initWithImages(image(), image(), image(), std::move(callback)); });
    if (!button) QV_LOGE("HighlightButton: no picture %s", path.c_str());
    return button;
}

void HighlightButton::setText(const std::string& text, int fontStyle, int fontSize, int rgb,
                              const engine::Vec2& offset) {
    // The order matters: index 2 is the disabled image, which the colour and program choices below
    // depend on.
    engine::Node* images[] = {getNormalImage(), getSelectedImage(), getDisabledImage()};
    for (int i = 0; i < 3; ++i) {
        if (!images[i]) continue;
        // A second call restyles the caption instead of writing a second one over it.
        while (engine::Node* old = images[i]->getChildByTag(TEXT_TAG)) images[i]->removeChild(old);
        // With rgb 0xFF0000 the normal and pressed captions are red, while the disabled one starts
        // white and gets the grey program below. Colour marks are off, so marks are taken out of
        // the text but not painted.
        LabelEx* label = LabelManager::createLabel(text, fontStyle, fontSize, i == 2 ? 0xFFFFFF : rgb, false);
        if (!label) continue;
        label->setAlignment(engine::TextHAlignment::Center, engine::TextVAlignment::Center);
        images[i]->addChild(label, 1, TEXT_TAG);
        label->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        LayoutUtil::layoutParentCenter(label, offset.x, offset.y);
        if (i == 2) {
            engine::GLProgram* grey =
                ShaderProgramManager::getInstance()->getProgram(ShaderProgramName::GrayEffect_noMVP);
            label->setGLProgramState(engine::GLProgramState::getOrCreateWithGLProgram(grey));
        }
    }
}

// Runs f on the caption of each image and skips images without one. The five-argument setText()
// replaces the labels, so an outline, shadow or dimensions set through here before that call are
// lost and have to be set again after it.
template <class F>
void HighlightButton::forEachLabel(F f) {
    for (engine::Node* image : {getNormalImage(), getSelectedImage(), getDisabledImage()}) {
        if (!image) continue;
        if (auto* label = dynamic_cast<engine::Label*>(image->getChildByTag(TEXT_TAG))) f(label);
    }
}

// Keeps the existing labels and so their font, colour and position. The call reaches
// LabelEx::setString(), which takes colour marks out of the new text as well.
void HighlightButton::setText(const std::string& text) {
    forEachLabel([&](engine::Label* label) { label->setString(text); });
}

void HighlightButton::setTextOutline(const engine::Color4B& color, float width) {
    // The width is cut to a whole number: 2.7 gives an outline of 2.
    forEachLabel([&](engine::Label* label) { label->enableOutline(color, static_cast<int>(width)); });
}

void HighlightButton::setTextShadow(const engine::Color4B& color, const engine::Size& offset) {
    forEachLabel([&](engine::Label* label) { label->enableShadow(color, offset, 0); });
}

void HighlightButton::setTextDimensions(float width, float height) {
    forEachLabel([&](engine::Label* label) { label->setDimensions(width, height); });
}
