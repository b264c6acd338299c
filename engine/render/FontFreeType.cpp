/*
 * Opens a font face over file bytes held in memory and turns character codes into coverage
 * bitmaps, either plain or grown by an outline. Each font holds both the bytes and the FreeType
 * library, because the face depends on them until it is closed. FreeType calls return zero on
 * success, so a true condition here means failure, and its metrics come in 64ths of a pixel.
 */
#include "engine/render/FontFreeType.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H

#include <cmath>

#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"

namespace engine {

namespace {

// The process's FreeType library, freed at exit.
class Library {
public:
    Library() {
        if (FT_Init_FreeType(&library_)) {
            QV_LOGE("FreeType: initialisation failed");
            // A null handle records the failure; every later font init checks for it and gives up.
            library_ = nullptr;
        }
    }
    ~Library() {
        if (library_) FT_Done_FreeType(library_);
    }
    FT_Library get() const { return library_; }

private:
    FT_Library library_ = nullptr;
};

// Faces keep the library alive, so it outlives every face whatever the order of static teardown.
std::shared_ptr<Library> sharedLibrary() {
    static std::shared_ptr<Library> instance = std::make_shared<Library>();
    return instance;
}

FT_Library library() { return sharedLibrary()->get(); }

FT_Face asFace(void* face) { return static_cast<FT_Face>(face); }

// Copies into a tightly packed array of one byte per pixel, so the result does not depend on
// FreeType's own buffer.
GlyphBitmap copyBitmap(const FT_Bitmap& bitmap, int left, int top, float advance) {
    GlyphBitmap out;
    out.width = static_cast<int>(bitmap.width);
    out.height = static_cast<int>(bitmap.rows);
    out.left = left;
    out.top = top;
    out.advance = advance;
    out.alpha.resize(static_cast<size_t>(out.width) * out.height);
    for (int row = 0; row < out.height; ++row) {
        // The pitch is the distance in bytes between rows and can exceed the width, so rows are
        // found by pitch and not by width.
        const unsigned char* src = bitmap.buffer + row * bitmap.pitch;
        for (int col = 0; col < out.width; ++col) {
            out.alpha[static_cast<size_t>(row) * out.width + col] =
                bitmap.pixel_mode == FT_PIXEL_MODE_MONO ? ((src[col / 8] >> (7 - col % 8)) & 1 ? 255 : 0) : src[col];
        }
    }
    return out;
}

}  // namespace

std::shared_ptr<const std::string> FontFreeType::readFile(const std::string& path) {
    std::optional<std::string> data = FileUtils::getInstance().getContents(path);
    if (!data) {
        QV_LOGE("FontFreeType: cannot read %s", path.c_str());
        return nullptr;
    }
    return std::make_shared<const std::string>(std::move(*data));
}

std::unique_ptr<FontFreeType> FontFreeType::createFromFile(const std::string& path, float pixelSize) {
    std::shared_ptr<const std::string> data = readFile(path);
    return data ? createFromData(std::move(data), pixelSize) : nullptr;
}

std::unique_ptr<FontFreeType> FontFreeType::createFromData(std::string data, float pixelSize) {
    return createFromData(std::make_shared<const std::string>(std::move(data)), pixelSize);
}

// A font that fails to initialise is destroyed here, so callers get either a usable font or null.
std::unique_ptr<FontFreeType> FontFreeType::createFromData(std::shared_ptr<const std::string> data, float pixelSize) {
    std::unique_ptr<FontFreeType> font(new FontFreeType());
    if (!font->init(std::move(data), pixelSize)) return nullptr;
    return font;
}

bool FontFreeType::init(std::shared_ptr<const std::string> data, float pixelSize) {
    library_ = sharedLibrary();
    // The negated comparison also refuses a NaN size.
    if (!library() || !data || data->empty() || !(pixelSize > 0) || pixelSize > 1024) {
        QV_LOGE("FontFreeType: no font data or bad size %g", pixelSize);
        return false;
    }
    // FreeType reads from this memory for as long as the face is open and does not copy it, so the
    // bytes are stored in the font before the face is created.
    data_ = std::move(data);
    FT_Face face = nullptr;
    if (FT_New_Memory_Face(library(), reinterpret_cast<const FT_Byte*>(data_->data()),
                           static_cast<FT_Long>(data_->size()), 0, &face)) {
        QV_LOGE("FontFreeType: not a font face FreeType can read");
        return false;
    }
    if (FT_Select_Charmap(face, FT_ENCODING_UNICODE) ||
        FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(std::lround(pixelSize)))) {
        QV_LOGE("FontFreeType: face has no Unicode map or cannot take size %g", pixelSize);
        // The face is not yet stored in the member, so the destructor would not close it; this
        // path has to.
        FT_Done_Face(face);
        return false;
    }
    face_ = face;
    pixelSize_ = pixelSize;
    // A raw value of 1216 is 19 pixels. The descender is normally negative, as it lies below the
    // baseline.
    ascender_ = static_cast<float>(face->size->metrics.ascender) / 64.0f;
    descender_ = static_cast<float>(face->size->metrics.descender) / 64.0f;
    lineHeight_ = static_cast<float>(face->size->metrics.height) / 64.0f;
    return true;
}

// The face is closed in the destructor body, before the members holding its bytes and the library
// are released.
FontFreeType::~FontFreeType() {
    if (face_) FT_Done_Face(asFace(face_));
}

bool FontFreeType::hasGlyph(char32_t code) const { return face_ && FT_Get_Char_Index(asFace(face_), code) != 0; }

std::optional<GlyphBitmap> FontFreeType::renderGlyph(char32_t code, int outlineWidth) const {
    FT_Face face = asFace(face_);
    if (!face) return std::nullopt;
    FT_UInt index = FT_Get_Char_Index(face, code);
    // Index 0 is FreeType's answer for a code the face does not map, so no placeholder box is ever
    // rendered for it.
    if (index == 0) return std::nullopt;
    if (outlineWidth <= 0) {
        if (FT_Load_Glyph(face, index, FT_LOAD_RENDER | FT_LOAD_NO_AUTOHINT)) return std::nullopt;
        // The slot belongs to the face and is overwritten by the next load, which is why its
        // bitmap is copied out at once.
        FT_GlyphSlot slot = face->glyph;
        return copyBitmap(slot->bitmap, slot->bitmap_left, slot->bitmap_top,
                          static_cast<float>(slot->advance.x) / 64.0f);
    }
    // The stroker works on vector outlines, so embedded bitmaps are refused; a glyph that still
    // has no outline gives no result.
    if (FT_Load_Glyph(face, index, FT_LOAD_NO_BITMAP | FT_LOAD_NO_AUTOHINT)) return std::nullopt;
    // Taken from the glyph before stroking, so an outline does not change the advance.
    float advance = static_cast<float>(face->glyph->advance.x) / 64.0f;
    if (face->glyph->format != FT_GLYPH_FORMAT_OUTLINE) return std::nullopt;
    FT_Stroker stroker = nullptr;
    if (FT_Stroker_New(library(), &stroker)) return std::nullopt;
    // The radius is also in 64ths of a pixel: an outline of 2 is passed as 128.
    FT_Stroker_Set(stroker, outlineWidth * 64, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    FT_Glyph glyph = nullptr;
    std::optional<GlyphBitmap> result;
    if (!FT_Get_Glyph(face->glyph, &glyph)) {
        // The zero selects the outside border, giving the glyph's shape grown by the radius. Both
        // calls replace the glyph and free the one they were given, so the single release below
        // covers success and failure alike.
        if (!FT_Glyph_StrokeBorder(&glyph, stroker, 0, 1) &&
            !FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, 1)) {
            auto* bitmapGlyph = reinterpret_cast<FT_BitmapGlyph>(glyph);
            result = copyBitmap(bitmapGlyph->bitmap, bitmapGlyph->left, bitmapGlyph->top, advance);
        }
        FT_Done_Glyph(glyph);
    }
    FT_Stroker_Done(stroker);
    return result;
}

// The distance to add between two glyphs, usually negative: a raw value of -64 moves them one
// pixel closer. A face without kerning data, or a failed lookup, gives 0.
float FontFreeType::kerning(char32_t left, char32_t right) const {
    FT_Face face = asFace(face_);
    if (!face || !FT_HAS_KERNING(face)) return 0;
    FT_Vector delta{};
    if (FT_Get_Kerning(face, FT_Get_Char_Index(face, left), FT_Get_Char_Index(face, right), FT_KERNING_DEFAULT, &delta))
        return 0;
    return static_cast<float>(delta.x) / 64.0f;
}

}  // namespace engine
