#pragma once
// A menu item whose pressed look adds an overlay picture above a copy of the background: the
// text (font style 0, size 30, black shadow) in the normal colour, and in the pressed colour
// while pressed.

#include <string>

#include "engine/base/Color.h"
#include "engine/core/MenuItem.h"

class SpecialButton {
public:
    // Null when the background is missing.
    static engine::MenuItemImage* createOverlay(engine::MenuItem::Callback callback, const std::string& backgroundPath,
                                                const std::string& overlayPath, const std::string& text,
                                                const engine::Color3B& normalColor,
                                                const engine::Color3B& pressedColor);
};
