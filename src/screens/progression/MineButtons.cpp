/*
 * Makes the mine pages' text buttons in one shared style, leaving name, text, size and action to
 * the caller.
 */
#include "screens/progression/MineButtons.h"

#include "base/HighlightButton.h"
#include "base/TexturesConst.h"

namespace MineButtons {

HighlightButton* create(const std::string& name, const std::string& text, const engine::Size& size,
                        const engine::Vec2& textOffset, engine::MenuItem::Callback callback) {
    HighlightButton* button = HighlightButton::createWithScale9(TexturesConst::COMMON_GRADIENT_BTN, 276, 66, 2, 2, 2, 2,
                                                                size, std::move(callback));
    // Null is passed on, so callers must check the result before adding the button.
    if (button == nullptr) return nullptr;
    button->setText(text, 2, 30, 0xFFFFFF, textOffset);
    button->setName(name);
    return button;
}

}  // namespace MineButtons
