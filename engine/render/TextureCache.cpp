/*
 * Shares textures by key through two maps: textures_ holds a reference to each cached texture,
 * while removedInUse_ holds plain pointers to textures dropped while something else still held
 * them. Dropping moves a texture from the first map to the second and sets its removedFromCache_
 * flag; asking for its path moves it back and clears the flag. Flag and listing change together,
 * because a plain pointer must be unlisted before its texture is gone.
 */
#include "engine/render/TextureCache.h"

#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/render/Image.h"

namespace engine {

TextureCache& TextureCache::getInstance() {
    static TextureCache instance;
    return instance;
}

// Textures that outlive the cache must not call back into it.
TextureCache::~TextureCache() { removeAllTextures(); }

Texture2D* TextureCache::addImage(const std::string& path) {
    auto found = textures_.find(path);
    if (found != textures_.end()) return found->second.get();
    auto removed = removedInUse_.find(path);
    if (removed != removedInUse_.end()) {
        Texture2D* texture = removed->second;
        texture->removedFromCache_ = false;
        removedInUse_.erase(removed);
        textures_[path] = texture;
        return texture;
    }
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
    // The key now names these pixels, not those of a texture removed under it.
    forgetRemoved(key);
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

void TextureCache::drop(std::map<std::string, RefPtr<Texture2D>>::iterator entry) {
    Texture2D* texture = entry->second.get();
    // A count above 1 means something besides the cache holds the texture. With a count of 2 it is
    // listed and lives on with 1; with a count of 1 the erase below releases the last reference.
    if (texture->getReferenceCount() > 1) {
        // An older texture may still be listed under this key; its flag has to be cleared before
        // its pointer is overwritten.
        forgetRemoved(entry->first);
        texture->removedFromCache_ = true;
        removedInUse_[entry->first] = texture;
    }
    textures_.erase(entry);
}

void TextureCache::forgetRemoved(const std::string& key) {
    auto removed = removedInUse_.find(key);
    if (removed == removedInUse_.end()) return;
    removed->second->removedFromCache_ = false;
    removedInUse_.erase(removed);
}

void TextureCache::textureDestroyed(Texture2D* texture) {
    // The texture passes no key, so the list is searched by address.
    for (auto it = removedInUse_.begin(); it != removedInUse_.end();) {
        it = it->second == texture ? removedInUse_.erase(it) : std::next(it);
    }
}

void TextureCache::removeTextureForKey(const std::string& key) {
    auto found = textures_.find(key);
    if (found != textures_.end()) drop(found);
}

void TextureCache::removeTexture(Texture2D* texture) {
    for (auto it = textures_.begin(); it != textures_.end();) {
        // drop() erases the entry, so the following position is taken first.
        auto next = std::next(it);
        if (it->second.get() == texture) drop(it);
        it = next;
    }
}

void TextureCache::removeAllTextures() {
    // Survivors will no longer be listed, so their flags are cleared while the pointers are still
    // at hand.
    for (auto& [key, texture] : removedInUse_) texture->removedFromCache_ = false;
    removedInUse_.clear();
    textures_.clear();
}

}  // namespace engine
