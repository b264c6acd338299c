#pragma once
// A tilted badge of the shop's tiles: a picture with a text near its top and one near its bottom
// (font style 0, size 18, 0xFFFFEC, black outline), as the first-purchase and discount badges show.

#include <string>

namespace engine {
class Sprite;
}
class LabelEx;

namespace ShopBadge {
// The picture is requested on behalf of the owner; null when it is missing. The top label is
// handed out when asked for.
engine::Sprite* create(const void* owner, const char* picture, const std::string& top, const std::string& bottom,
                       float rotation, LabelEx** topLabel = nullptr);
}  // namespace ShopBadge
