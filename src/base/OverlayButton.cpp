/*
 * Builds two separate looks through the same helper, so text and background line up when the item
 * switches between them. The overlay goes on the pressed look alone, and both are then handed to
 * the menu item. A missing background stops the build, while a missing label or overlay is simply
 * left out.
 */
#include "base/OverlayButton.h"

#include "base/LabelEx.h"
#include "base/LabelManager.h"
#include "base/LayoutUtil.h"
#include "engine/base/Log.h"
#include "engine/render/Sprite.h"

namespace {

// The background with the text centred on it, in the colour given, with a black shadow.
engine::Sprite* lookWithText(const std::string& backgroundPath, const std::string& text, int color) {
    engine::Sprite* background = engine::Sprite::create(backgroundPath);
    if (!background) return nullptr;
    LabelEx* label = LabelManager::createLabel(text, SpecialButton::FONT_STYLE, SpecialButton::FONT_SIZE, color, false);
    if (label) {
        label->enableShadow(engine::Color4B(0, 0, 0, 255), engine::Size(-1.0f, 1.0f));
        // The label must be a child before it is centred, since the layout reads its parent. Order
        // 1 keeps the text above the overlay, which is added later at order 0.
        background->addChild(label, 1);
        LayoutUtil::layoutParentCenter(label);
    }
    return background;
}

}  // namespace

engine::MenuItemImage* SpecialButton::createOverlay(engine::MenuItem::Callback callback,
                                                    const std::string& backgroundPath, const std::string& overlayPath,
                                                    const std::string& text, int normalColor, int pressedColor) {
    engine::Sprite* normal = lookWithText(backgroundPath, text, normalColor);
    // Skipped when the first look failed, so one null test below covers both.
    engine::Sprite* pressed = normal ? lookWithText(backgroundPath, text, pressedColor) : nullptr;
    if (!pressed) {
        QV_LOGE("SpecialButton: no picture %s", backgroundPath.c_str());
        return nullptr;
    }
    if (engine::Sprite* overlay = engine::Sprite::create(overlayPath)) {
        pressed->addChild(overlay, 0);
        // Aligns the top edges, then lifts: on a background 100 high the overlay's top ends at
        // 132.
        LayoutUtil::layoutParentTop(overlay, 0.0f, OVERLAY_RISE);
    }
    return engine::MenuItemImage::create(normal, pressed, nullptr, std::move(callback));
}
