#pragma once
// Glyphs of one TrueType face, size and outline width packed into glyph pages as they are first
// needed: white pixels whose alpha is the coverage, so a vertex colour tints them.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/render/FontFreeType.h"
#include "engine/render/GlyphPages.h"
#include "engine/render/Texture2D.h"

namespace engine {

struct AtlasGlyph {
    bool drawable = false;  // false for blanks (space) and for codes the face lacks
    bool present = false;   // the face has the code
    int page = 0;
    float x = 0, y = 0, width = 0, height = 0;  // pixel rectangle in the page, y from the top
    float left = 0, top = 0;                    // bitmap offset from the pen and the baseline
    float advance = 0;
};

class FontAtlas : public Ref {
public:
    // Packs into the pages given, which other atlases may share.
    FontAtlas(std::shared_ptr<FontFreeType> font, int outlineWidth, std::shared_ptr<GlyphPages> pages);
    ~FontAtlas() override;

    // Rasterises and packs the code on first use.
    const AtlasGlyph& glyph(char32_t code);
    Texture2D* page(int index) const { return pages_->page(index); }
    int pageCount() const { return pages_->pageCount(); }
    FontFreeType& font() const { return *font_; }
    int outlineWidth() const { return outlineWidth_; }

private:
    std::shared_ptr<FontFreeType> font_;
    int outlineWidth_;
    std::shared_ptr<GlyphPages> pages_;
    std::map<char32_t, AtlasGlyph> glyphs_;
};

// Atlases by font file, pixel size and outline width, kept for the run, all packing into one set
// of glyph pages; each font file is read once for all its sizes. Labels hold a reference to
// their atlas, so clearing the cache never pulls an atlas (or its pages) from under a label.
class FontAtlasCache {
public:
    static FontAtlasCache& getInstance();
    // Null when the file is missing or not a face FreeType reads.
    FontAtlas* atlas(const std::string& fontPath, float pixelSize, int outlineWidth);
    void clear();

private:
    std::map<std::string, std::shared_ptr<const std::string>> files_;
    std::map<std::string, std::shared_ptr<FontFreeType>> fonts_;
    std::map<std::string, RefPtr<FontAtlas>> atlases_;
    std::shared_ptr<GlyphPages> pages_;
};

}  // namespace engine
