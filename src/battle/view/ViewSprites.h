#pragma once
// Pictures of the battle view's controls. A picture missing from the package gives an empty node
// of the same kind, so a control is still built and laid out.

#include <string>

namespace engine {
class Scale9Sprite;
class Sprite;
}  // namespace engine

namespace view_sprites {

// A sprite requested on the owner's behalf (released with ResourceManager::releaseResources).
engine::Sprite* sprite(const void* owner, const std::string& path);
// A nine-slice of the picture's (0, 0, width, height) with the insets left, top, right, bottom.
engine::Scale9Sprite* scale9(const std::string& path, int width, int height, int left, int top, int right, int bottom);

}  // namespace view_sprites
