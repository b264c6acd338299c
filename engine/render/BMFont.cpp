/*
 * Loads a bitmap font once per path and hands out the cached object afterwards. The description is
 * parsed first, then its page pictures are loaded, and the font enters the cache only when all of
 * that worked.
 */
#include "engine/render/BMFont.h"

#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/io/FileUtils.h"
#include "engine/render/PathParts.h"
#include "engine/render/TextureCache.h"

namespace engine {

namespace {
std::map<std::string, RefPtr<BMFont>>& cache() {
    static std::map<std::string, RefPtr<BMFont>> fonts;
    return fonts;
}
}  // namespace

BMFont* BMFont::get(const std::string& fntPath) {
    auto found = cache().find(fntPath);
    // The cache owns the font; a caller that keeps the pointer beyond clearCache needs its own
    // reference.
    if (found != cache().end()) return found->second.get();
    std::optional<std::string> text = FileUtils::getInstance().getContents(fntPath);
    if (!text) {
        QV_LOGE("BMFont: cannot read %s", fntPath.c_str());
        return nullptr;
    }
    std::string error;
    std::optional<BMFontConfiguration> config = BMFontConfiguration::parse(*text, &error);
    if (!config) {
        QV_LOGE("BMFont: %s: %s", fntPath.c_str(), error.c_str());
        return nullptr;
    }
    RefPtr<BMFont> font = makeRef<BMFont>();
    font->config = std::move(*config);
    for (const std::string& page : font->config.pages) {
        // A gap in the page ids leaves an empty name, which fails the font like a missing picture.
        Texture2D* texture = page.empty() ? nullptr : TextureCache::getInstance().addImage(directoryOf(fntPath) + page);
        if (!texture) {
            QV_LOGE("BMFont: %s: page picture %s is missing", fntPath.c_str(), page.c_str());
            return nullptr;
        }
        font->pages.emplace_back(texture);
    }
    // Failures return before this, so the next call for that path tries again.
    cache()[fntPath] = font;
    return font.get();
}

void BMFont::clearCache() { cache().clear(); }

}  // namespace engine
