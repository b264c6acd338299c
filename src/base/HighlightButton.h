#pragma once
// The usual button: one picture (or nine-slice picture) from which the pressed look
// (ButtonPressed_noMVP) and the disabled look (GrayEffect_noMVP) are drawn by shader programs.
// An optional text is three labels, one on each image (tag 255, z-order 1), the disabled one
// white and greyed. The pictures of a plain button are requested from ResourceManager on the
// button's behalf and released with it; a nine-slice button makes its pictures directly.

#include <string>

#include "engine/base/Color.h"
#include "engine/base/Size.h"
#include "engine/base/Vec2.h"
#include "engine/core/MenuItem.h"

class HighlightButton : public engine::MenuItemImage {
public:
    static constexpr int TEXT_TAG = 255;

    // Null when the picture is missing.
    static HighlightButton* create(const std::string& path, Callback callback);
    // The six floats are truncated to whole pixels (UIHelper::createScale9Sprite).
    static HighlightButton* createWithScale9(const std::string& path, float width, float height, float left, float top,
                                             float right, float bottom, const engine::Size& preferredSize,
                                             Callback callback);

    // Adds the three labels, centred in their images and moved by the offset, in place of any
    // set before.
    void setText(const std::string& text, int fontStyle, int fontSize, int rgb, const engine::Vec2& offset);
    // Changes the text of the labels; nothing on a button without text.
    void setText(const std::string& text);
    void setTextOutline(const engine::Color4B& color, float width);
    void setTextShadow(const engine::Color4B& color, const engine::Size& offset);
    void setTextDimensions(float width, float height);

    HighlightButton() = default;
    ~HighlightButton() override;

private:
    // Gives the pressed and disabled images their programs and initialises the item.
    bool initWithImages(engine::Node* normal, engine::Node* pressed, engine::Node* disabled, Callback callback);
    template <class F>
    void forEachLabel(F f);
};
