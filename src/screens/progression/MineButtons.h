#pragma once
// The gradient button of the mine pages (276 x 66 picture, insets 2) with a white text.

#include <string>

#include "engine/base/Size.h"
#include "engine/base/Vec2.h"
#include "engine/core/MenuItem.h"

class HighlightButton;

namespace MineButtons {
// Null when it cannot be made.
HighlightButton* create(const std::string& name, const std::string& text, const engine::Size& size,
                        const engine::Vec2& textOffset, engine::MenuItem::Callback callback);
}  // namespace MineButtons
