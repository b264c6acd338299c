#pragma once
// Textures by key (normally the picture's path). The cache holds one reference to each; removing
// a key drops only that reference, so a texture that sprites still use lives on until they let go.
// Until then the cache still knows it by its key: asking for the key again takes that texture back
// instead of loading the picture a second time.

#include <map>
#include <string>

#include "engine/base/Ref.h"
#include "engine/render/Texture2D.h"

namespace engine {

class Image;

class TextureCache {
public:
    static TextureCache& getInstance();

    // The cached texture, the removed one still in use under the key, or the picture loaded and
    // cached; null (logged) when it cannot be loaded.
    Texture2D* addImage(const std::string& path);
    // Caches a texture made from an image under the key (replacing any texture under it).
    Texture2D* addImage(const Image& image, const std::string& key);
    Texture2D* getTextureForKey(const std::string& key) const;
    // The key of a cached texture, or "" when it is not cached.
    std::string getKeyForTexture(const Texture2D* texture) const;
    void removeTextureForKey(const std::string& key);
    void removeTexture(Texture2D* texture);
    // Forgets every texture, also the removed ones still in use (a new GL context cannot use them).
    void removeAllTextures();
    size_t size() const { return textures_.size(); }
    // Removed textures that something still holds.
    size_t inUseAfterRemovalCount() const { return removedInUse_.size(); }

    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

private:
    friend class Texture2D;
    TextureCache() = default;
    ~TextureCache();
    // Drops the cache's reference to an entry; a texture held elsewhere stays known by its key.
    void drop(std::map<std::string, RefPtr<Texture2D>>::iterator entry);
    void forgetRemoved(const std::string& key);
    // Called by a removed texture as it goes.
    void textureDestroyed(Texture2D* texture);

    std::map<std::string, RefPtr<Texture2D>> textures_;
    std::map<std::string, Texture2D*> removedInUse_;  // not owned; each entry unlists itself as it goes
};

}  // namespace engine
