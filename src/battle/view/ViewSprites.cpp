#include "battle/view/ViewSprites.h"

#include <new>

#include "base/ResourceManager.h"
#include "base/UIHelper.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/render/Sprite.h"

namespace view_sprites {

engine::Sprite* sprite(const void* owner, const std::string& path) {
    engine::Sprite* made = ResourceManager::getInstance()->createSprite(owner, path, false);
    return made ? made : engine::Sprite::create();
}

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
