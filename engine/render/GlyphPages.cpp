/*
 * Packs glyph pictures left to right in rows on the newest page, adding a page when no row fits;
 * earlier pages are never revisited.
 */
#include "engine/render/GlyphPages.h"

#include <cstdint>

namespace engine {

namespace {
constexpr int kPadding = 1;
}

Texture2D* GlyphPages::page(int index) const {
    return index >= 0 && index < pageCount() ? pages_[static_cast<size_t>(index)].get() : nullptr;
}

bool GlyphPages::addPage() {
    RefPtr<Texture2D> texture = makeRef<Texture2D>();
    std::vector<uint8_t> clear(static_cast<size_t>(kPageSize) * kPageSize * 4, 0);
    // Transparent texels are white so that filtering at glyph edges does not darken the colour.
    for (size_t i = 0; i < clear.size(); i += 4) clear[i] = clear[i + 1] = clear[i + 2] = 255;
    if (!texture->initWithData(clear.data(), kPageSize, kPageSize)) return false;
    pages_.push_back(texture);
    cursorX_ = cursorY_ = rowHeight_ = 0;
    return true;
}

bool GlyphPages::place(int width, int height, int& page, int& x, int& y) {
    if (width + kPadding > kPageSize || height + kPadding > kPageSize) return false;
    if (pages_.empty() && !addPage()) return false;
    // Pictures 100 wide advance by 101: five reach 505, and the sixth starts a new row.
    if (cursorX_ + width + kPadding > kPageSize) {
        cursorX_ = 0;
        cursorY_ += rowHeight_;
        rowHeight_ = 0;
    }
    if (cursorY_ + height + kPadding > kPageSize) {
        // addPage() resets the cursor, so the picture lands at 0, 0.
        if (!addPage()) return false;
    }
    page = pageCount() - 1;
    x = cursorX_;
    y = cursorY_;
    cursorX_ += width + kPadding;
    if (height + kPadding > rowHeight_) rowHeight_ = height + kPadding;
    return true;
}

}  // namespace engine
