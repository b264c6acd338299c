#pragma once
// Nine-slice pictures of the battle view's controls (single pictures: skill_view::picture) and the
// dimming under its pages. A picture missing from the package gives an empty node, so a control is
// still built and laid out.

#include <string>

namespace engine {
class LayerColor;
class Scale9Sprite;
}  // namespace engine

namespace view_sprites {

// A nine-slice of the picture's (0, 0, width, height) with the insets left, top, right, bottom.
engine::Scale9Sprite* scale9(const std::string& path, int width, int height, int left, int top, int right, int bottom);
// A translucent black layer as large as the window, placed by its anchor at its middle like the
// other parts of a page.
engine::LayerColor* dimLayer();

}  // namespace view_sprites
