/*
 * Builds the stretchable pictures and the page dimming, with fallbacks so that a caller can place
 * the result without a null check.
 */
#include "battle/view/ViewSprites.h"

#include "base/UIHelper.h"
#include "engine/core/Director.h"
#include "engine/render/LayerColor.h"
#include "engine/render/Scale9Sprite.h"

namespace view_sprites {

engine::Scale9Sprite* scale9(const std::string& path, int width, int height, int left, int top, int right, int bottom) {
    if (engine::Scale9Sprite* made = UIHelper::createScale9Sprite(path, width, height, left, top, right, bottom))
        return made;
    // An empty nine-slice stands in when the helper returns null.
    return engine::createAutoreleased<engine::Scale9Sprite>();
}

engine::LayerColor* dimLayer() {
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    engine::LayerColor* dim = engine::LayerColor::create(engine::Color4B(0, 0, 0, 155), win.width, win.height);
    // With the anchor ignored, setting it to the middle below would not affect where a position
    // puts the layer.
    dim->setIgnoreAnchorPointForPosition(false);
    dim->setAnchorPoint({0.5f, 0.5f});
    return dim;
}

}  // namespace view_sprites
