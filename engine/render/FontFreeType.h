#pragma once
// A TrueType face at one pixel size, through FreeType: glyph bitmaps (optionally the outline ring
// of a given width), advances, kerning and line metrics.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct GlyphBitmap {
    int width = 0;
    int height = 0;
    int left = 0;                // from the pen position to the bitmap's left edge
    int top = 0;                 // from the baseline up to the bitmap's top edge
    float advance = 0;           // pen advance in pixels
    std::vector<uint8_t> alpha;  // width * height coverage values, top row first
};

class FontFreeType {
public:
    // Null when the file cannot be read or is not a face FreeType knows (logged).
    static std::unique_ptr<FontFreeType> createFromFile(const std::string& path, float pixelSize);
    static std::unique_ptr<FontFreeType> createFromData(std::string data, float pixelSize);
    // A face on bytes that faces of other sizes share (each keeps them alive).
    static std::unique_ptr<FontFreeType> createFromData(std::shared_ptr<const std::string> data, float pixelSize);
    // The bytes of a font file, for faces of several sizes; null (logged) when it cannot be read.
    static std::shared_ptr<const std::string> readFile(const std::string& path);
    ~FontFreeType();
    FontFreeType(const FontFreeType&) = delete;
    FontFreeType& operator=(const FontFreeType&) = delete;

    bool hasGlyph(char32_t code) const;
    // The glyph's coverage; with outlineWidth > 0 the stroked ring around it instead.
    // Empty for a code the face lacks.
    std::optional<GlyphBitmap> renderGlyph(char32_t code, int outlineWidth = 0) const;
    // Extra horizontal advance between two codes, in pixels (usually negative or 0).
    float kerning(char32_t left, char32_t right) const;

    float pixelSize() const { return pixelSize_; }
    float ascender() const { return ascender_; }
    float descender() const { return descender_; }  // negative: below the baseline
    float lineHeight() const { return lineHeight_; }

private:
    FontFreeType() = default;
    bool init(std::shared_ptr<const std::string> data, float pixelSize);

    std::shared_ptr<void> library_;            // the FreeType library, kept while this face exists
    std::shared_ptr<const std::string> data_;  // FreeType reads the face from this memory for its whole life
    void* face_ = nullptr;
    float pixelSize_ = 0;
    float ascender_ = 0;
    float descender_ = 0;
    float lineHeight_ = 0;
};

}  // namespace engine
