/*
 * Builds a two-state menu item from one background picture, loaded as two separate sprites because
 * each state's image carries its own children. Both get the same text in their own colour, and the
 * pressed one also gets the overlay.
 */
#include "base/SpecialButton.h"

#include "base/LabelEx.h"
#include "base/LabelManager.h"
#include "base/LayoutUtil.h"
#include "engine/base/Log.h"
#include "engine/render/Sprite.h"

namespace {

// Adds a centred, shadowed label to one state's image. If no label can be made, the image simply
// stays without text.
void addText(engine::Node* image, const std::string& text, const engine::Color3B& color) {
    LabelEx* label = LabelManager::createLabel(text, 0, 30, color, false);
    if (!label) return;
    label->enableShadow(engine::Color4B(0, 0, 0, 255), engine::Size(-1, 1), 0);
    image->addChild(label, 1);
    LayoutUtil::layoutParentCenter(label);
}

}  // namespace

engine::MenuItemImage* SpecialButton::createOverlay(engine::MenuItem::Callback callback,
                                                    const std::string& backgroundPath, const std::string& overlayPath,
                                                    const std::string& text, const engine::Color3B& normalColor,
                                                    const engine::Color3B& pressedColor) {
    engine::Sprite* normal = engine::Sprite::create(backgroundPath);
    engine::Sprite* pressed = engine::Sprite::create(backgroundPath);
    if (!normal || !pressed) {
        QV_LOGE("SpecialButton: no picture %s", backgroundPath.c_str());
        return nullptr;
    }
    addText(normal, text, normalColor);
    // The overlay is optional: without it the pressed state differs only in its text colour.
    if (engine::Sprite* overlay = engine::Sprite::create(overlayPath)) {
        pressed->addChild(overlay);
        LayoutUtil::layoutParentTop(overlay, 0.0f, 32.0f);
    }
    // Added after the overlay and at order 1, so the text is drawn over it.
    addText(pressed, text, pressedColor);
    return engine::MenuItemImage::create(normal, pressed, nullptr, std::move(callback));
}
