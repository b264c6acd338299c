#include "engine/render/TextureCache.h"

#include <sched.h>

#include <algorithm>
#include <atomic>
#include <thread>

#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/render/Image.h"

namespace engine {
namespace {

size_t usableCores() {
    cpu_set_t cores;
    if (sched_getaffinity(0, sizeof cores, &cores) != 0) return 1;
    return static_cast<size_t>(std::max(1, CPU_COUNT(&cores)));
}

}  // namespace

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

std::vector<Texture2D*> TextureCache::addImages(const std::vector<std::string>& paths) {
    std::vector<size_t> missing;
    for (size_t i = 0; i < paths.size(); ++i) {
        if (textures_.count(paths[i]) == 0) missing.push_back(i);
    }
    std::vector<Image> images(paths.size());
    std::vector<char> decoded(paths.size(), 0);
    std::atomic<size_t> next{0};
    auto decode = [&] {
        for (size_t n; (n = next.fetch_add(1)) < missing.size();) {
            const size_t i = missing[n];
            decoded[i] = images[i].loadPNGFile(paths[i]);
        }
    };
    {
        // As many threads as the process may run on at once, this one among them.
        std::vector<std::jthread> helpers;
        for (size_t t = 1; t < std::min(missing.size(), usableCores()); ++t) helpers.emplace_back(decode);
        decode();
    }
    std::vector<Texture2D*> textures;
    for (size_t i = 0; i < paths.size(); ++i) {
        Texture2D* texture = getTextureForKey(paths[i]);
        if (texture == nullptr && decoded[i]) texture = addImage(images[i], paths[i]);
        if (texture == nullptr && !decoded[i]) QV_LOGE("TextureCache: cannot load %s", paths[i].c_str());
        textures.push_back(texture);
    }
    return textures;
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
