#pragma once
// A menu item drawn from one background picture: the pressed look is a second copy of the
// background with an overlay picture rising above its top edge and the text in another colour.
// Its pictures are plain sprites, not recorded with ResourceManager.

#include <string>

#include "engine/core/MenuItem.h"

class SpecialButton {
public:
    static constexpr int FONT_STYLE = 0;
    static constexpr int FONT_SIZE = 30;
    static constexpr float OVERLAY_RISE = 32.0f;

    // Colours are 0xRRGGBB. Null when the background picture is missing.
    static engine::MenuItemImage* createOverlay(engine::MenuItem::Callback callback, const std::string& backgroundPath,
                                                const std::string& overlayPath, const std::string& text,
                                                int normalColor, int pressedColor);
};
