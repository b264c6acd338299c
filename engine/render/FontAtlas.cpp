/*
 * Glyphs are rasterised on first request, copied into pages and remembered by code. The cache
 * builds an atlas from three layers, file bytes, sized face and outline variant, and reuses
 * whichever layer already exists. All atlases it makes between two clears pack into the same
 * pages.
 */
#include "engine/render/FontAtlas.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/base/Ref.h"

namespace engine {

FontAtlas::FontAtlas(std::shared_ptr<FontFreeType> font, int outlineWidth, std::shared_ptr<GlyphPages> pages)
    : font_(std::move(font)), outlineWidth_(outlineWidth < 0 ? 0 : outlineWidth), pages_(std::move(pages)) {}

FontAtlas::~FontAtlas() = default;

const AtlasGlyph& FontAtlas::glyph(char32_t code) {
    auto found = glyphs_.find(code);
    if (found != glyphs_.end()) return found->second;
    // The entry is stored before rendering, so a code that fails is remembered as absent and not
    // tried again. Map references survive later insertions, so the returned glyph stays valid as
    // long as the atlas.
    AtlasGlyph& entry = glyphs_[code];
    std::optional<GlyphBitmap> bitmap = font_->renderGlyph(code, outlineWidth_);
    if (!bitmap) return entry;
    entry.present = true;
    entry.advance = bitmap->advance;
    entry.left = static_cast<float>(bitmap->left);
    entry.top = static_cast<float>(bitmap->top);
    // A blank such as a space keeps its advance but takes no room in a page.
    if (bitmap->width == 0 || bitmap->height == 0) return entry;
    int page = 0, x = 0, y = 0;
    if (!pages_->place(bitmap->width, bitmap->height, page, x, y)) {
        QV_LOGW("FontAtlas: glyph U+%04X of %dx%d does not fit a page", static_cast<unsigned>(code), bitmap->width,
                bitmap->height);
        return entry;
    }
    // Each coverage byte becomes four: coverage 128 turns into 255, 255, 255, 128.
    std::vector<uint8_t> rgba(bitmap->alpha.size() * 4);
    for (size_t i = 0; i < bitmap->alpha.size(); ++i) {
        rgba[i * 4] = rgba[i * 4 + 1] = rgba[i * 4 + 2] = 255;
        rgba[i * 4 + 3] = bitmap->alpha[i];
    }
    entry.page = page;
    pages_->page(page)->updateRegion(x, y, bitmap->width, bitmap->height, rgba.data());
    entry.x = static_cast<float>(x);
    entry.y = static_cast<float>(y);
    entry.width = static_cast<float>(bitmap->width);
    entry.height = static_cast<float>(bitmap->height);
    entry.drawable = true;
    return entry;
}

FontAtlasCache& FontAtlasCache::getInstance() {
    static FontAtlasCache instance;
    return instance;
}

FontAtlas* FontAtlasCache::atlas(const std::string& fontPath, float pixelSize, int outlineWidth) {
    // Sizes are rounded to whole pixels, so 23.6 and 24 share an atlas, while anything below 0.5
    // becomes 0 and yields null.
    int size = static_cast<int>(std::lround(pixelSize));
    if (size <= 0) return nullptr;
    std::string fontKey = fontPath + "|" + std::to_string(size);
    std::string key = fontKey + "|" + std::to_string(outlineWidth);
    auto found = atlases_.find(key);
    if (found != atlases_.end()) return found->second.get();
    std::shared_ptr<FontFreeType>& font = fonts_[fontKey];
    if (!font) {
        std::shared_ptr<const std::string>& data = files_[fontPath];
        if (!data) data = FontFreeType::readFile(fontPath);
        font = data ? FontFreeType::createFromData(data, static_cast<float>(size)) : nullptr;
        if (!font) {
            // Drops the empty slot so that a later call tries again. File bytes that were read but
            // made no face stay cached.
            fonts_.erase(fontKey);
            if (!data) files_.erase(fontPath);
            return nullptr;
        }
    }
    if (!pages_) pages_ = std::make_shared<GlyphPages>();
    RefPtr<FontAtlas> atlas = makeRef<FontAtlas>(font, outlineWidth, pages_);
    // The cache keeps a reference and returns a plain pointer, so a caller that holds the atlas
    // beyond clear() needs a reference of its own.
    atlases_[key] = atlas;
    return atlas.get();
}

// Atlases still referenced elsewhere keep their font and pages through shared pointers; atlases
// made afterwards start on new pages.
void FontAtlasCache::clear() {
    atlases_.clear();
    fonts_.clear();
    files_.clear();
    pages_.reset();
}

}  // namespace engine
