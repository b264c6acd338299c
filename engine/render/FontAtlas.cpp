#include "engine/render/FontAtlas.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/base/Ref.h"

namespace engine {

namespace {
constexpr int kPadding = 1;
}

FontAtlas::FontAtlas(std::shared_ptr<FontFreeType> font, int outlineWidth)
    : font_(std::move(font)), outlineWidth_(outlineWidth < 0 ? 0 : outlineWidth) {}

FontAtlas::~FontAtlas() = default;

Texture2D* FontAtlas::page(int index) const {
    return index >= 0 && index < pageCount() ? pages_[static_cast<size_t>(index)].get() : nullptr;
}

bool FontAtlas::addPage() {
    RefPtr<Texture2D> texture = makeRef<Texture2D>();
    std::vector<uint8_t> clear(static_cast<size_t>(kPageSize) * kPageSize * 4, 0);
    for (size_t i = 0; i < clear.size(); i += 4) clear[i] = clear[i + 1] = clear[i + 2] = 255;
    if (!texture->initWithData(clear.data(), kPageSize, kPageSize)) return false;
    pages_.push_back(texture);
    cursorX_ = cursorY_ = rowHeight_ = 0;
    return true;
}

bool FontAtlas::place(int width, int height, int& x, int& y) {
    if (width + kPadding > kPageSize || height + kPadding > kPageSize) return false;
    if (pages_.empty() && !addPage()) return false;
    if (cursorX_ + width + kPadding > kPageSize) {
        cursorX_ = 0;
        cursorY_ += rowHeight_;
        rowHeight_ = 0;
    }
    if (cursorY_ + height + kPadding > kPageSize) {
        if (!addPage()) return false;
    }
    x = cursorX_;
    y = cursorY_;
    cursorX_ += width + kPadding;
    if (height + kPadding > rowHeight_) rowHeight_ = height + kPadding;
    return true;
}

const AtlasGlyph& FontAtlas::glyph(char32_t code) {
    auto found = glyphs_.find(code);
    if (found != glyphs_.end()) return found->second;
    AtlasGlyph& entry = glyphs_[code];
    std::optional<GlyphBitmap> bitmap = font_->renderGlyph(code, outlineWidth_);
    if (!bitmap) return entry;
    entry.present = true;
    entry.advance = bitmap->advance;
    entry.left = static_cast<float>(bitmap->left);
    entry.top = static_cast<float>(bitmap->top);
    if (bitmap->width == 0 || bitmap->height == 0) return entry;
    int x = 0, y = 0;
    if (!place(bitmap->width, bitmap->height, x, y)) {
        QV_LOGW("FontAtlas: glyph U+%04X of %dx%d does not fit a page", static_cast<unsigned>(code), bitmap->width,
                bitmap->height);
        return entry;
    }
    std::vector<uint8_t> rgba(bitmap->alpha.size() * 4);
    for (size_t i = 0; i < bitmap->alpha.size(); ++i) {
        rgba[i * 4] = rgba[i * 4 + 1] = rgba[i * 4 + 2] = 255;
        rgba[i * 4 + 3] = bitmap->alpha[i];
    }
    entry.page = pageCount() - 1;
    pages_.back()->updateRegion(x, y, bitmap->width, bitmap->height, rgba.data());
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
    int size = static_cast<int>(std::lround(pixelSize));
    if (size <= 0) return nullptr;
    std::string fontKey = fontPath + "|" + std::to_string(size);
    std::string key = fontKey + "|" + std::to_string(outlineWidth);
    auto found = atlases_.find(key);
    if (found != atlases_.end()) return found->second.get();
    std::shared_ptr<FontFreeType>& font = fonts_[fontKey];
    if (!font) {
        font = FontFreeType::createFromFile(fontPath, static_cast<float>(size));
        if (!font) {
            fonts_.erase(fontKey);
            return nullptr;
        }
    }
    RefPtr<FontAtlas> atlas = makeRef<FontAtlas>(font, outlineWidth);
    atlases_[key] = atlas;
    return atlas.get();
}

void FontAtlasCache::clear() {
    atlases_.clear();
    fonts_.clear();
}

}  // namespace engine
