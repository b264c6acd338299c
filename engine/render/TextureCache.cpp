#include "engine/render/TextureCache.h"

#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/render/Image.h"

namespace engine {

TextureCache& TextureCache::getInstance() {
    static TextureCache instance;
    return instance;
}

Texture2D* TextureCache::addImage(const std::string& path) {
    auto found = textures_.find(path);
    if (found != textures_.end()) return found->second.get();
    Image image;
    if (!image.loadPNGFile(path)) {
        QV_LOGE("TextureCache: cannot load %s", path.c_str());
        return nullptr;
    }
    return addImage(image, path);
}

Texture2D* TextureCache::addImage(const Image& image, const std::string& key) {
    RefPtr<Texture2D> texture = makeRef<Texture2D>();
    if (!texture->initWithImage(image)) return nullptr;
    textures_[key] = texture;
    return texture.get();
}

Texture2D* TextureCache::getTextureForKey(const std::string& key) const {
    auto found = textures_.find(key);
    return found == textures_.end() ? nullptr : found->second.get();
}

std::string TextureCache::getKeyForTexture(const Texture2D* texture) const {
    for (const auto& [key, value] : textures_) {
        if (value.get() == texture) return key;
    }
    return {};
}

void TextureCache::removeTextureForKey(const std::string& key) { textures_.erase(key); }

void TextureCache::removeTexture(Texture2D* texture) {
    for (auto it = textures_.begin(); it != textures_.end();) {
        it = it->second.get() == texture ? textures_.erase(it) : std::next(it);
    }
}

void TextureCache::removeAllTextures() { textures_.clear(); }

}  // namespace engine
