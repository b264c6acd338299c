#include "battle/view/ViewSprites.h"

#include <new>

#include "base/UIHelper.h"
#include "engine/render/Scale9Sprite.h"

namespace view_sprites {

engine::Scale9Sprite* scale9(const std::string& path, int width, int height, int left, int top, int right, int bottom) {
    if (engine::Scale9Sprite* made = UIHelper::createScale9Sprite(path, width, height, left, top, right, bottom))
        return made;
    auto* empty = new (std::nothrow) engine::Scale9Sprite();
    if (!empty) return nullptr;
    empty->init();
    empty->autorelease();
    return empty;
}

}  // namespace view_sprites
