#pragma once
// The fonts of the package: TrueType files copied from Debian's free fonts, and bitmap fonts
// (.fnt text with one page picture beside it) drawn from such a font.

#include <optional>
#include <string>

#include "tools/assetgen/Canvas.h"
#include "tools/assetgen/Manifest.h"
#include "tools/assetgen/PackageWriter.h"

namespace assetgen {

bool writeFonts(const Manifest& manifest, PackageWriter& writer);

struct BitmapFont {
    std::string fnt;  // the .fnt text
    Canvas page{1, 1};
};

// Glyphs of `chars` (empty: the printable ASCII and Latin-1 letters), filled with `fill` and
// ringed with `outline` when there is one. Without a ring the glyphs sit and space as a TrueType
// label of the same face and size places them. Empty fnt when the font cannot be read.
BitmapFont makeBitmapFont(const std::string& ttfFile, const std::string& faceName, const std::string& pageFile,
                          int pixels, uint32_t fill, std::optional<uint32_t> outline, const std::u32string& chars = {});

// The bitmap font of a "bmfont" manifest line for the package path of its .fnt file.
BitmapFont makeBitmapFont(const ManifestEntry& line, const std::string& fntPath);

// The page picture's package path of a bitmap font (beside its .fnt file).
std::string bitmapFontPage(const std::string& fntPath);

}  // namespace assetgen
