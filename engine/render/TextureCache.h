#pragma once
// Textures by key (normally the picture's path). The cache holds one reference to each; removing
// a key drops only that reference, so a texture that sprites still use lives on until they let go.

#include <map>
#include <string>

#include "engine/base/Ref.h"
#include "engine/render/Texture2D.h"

namespace engine {

class Image;

class TextureCache {
public:
    static TextureCache& getInstance();

    // The cached texture, or the picture loaded and cached; null (logged) when it cannot be loaded.
    Texture2D* addImage(const std::string& path);
    // Caches a texture made from an image under the key (replacing any texture under it).
    Texture2D* addImage(const Image& image, const std::string& key);
    Texture2D* getTextureForKey(const std::string& key) const;
    // The key of a cached texture, or "" when it is not cached.
    std::string getKeyForTexture(const Texture2D* texture) const;
    void removeTextureForKey(const std::string& key);
    void removeTexture(Texture2D* texture);
    void removeAllTextures();
    size_t size() const { return textures_.size(); }

private:
    TextureCache() = default;
    std::map<std::string, RefPtr<Texture2D>> textures_;
};

}  // namespace engine
