#pragma once
// The fonts of the package: TrueType files copied from Debian's free fonts, and bitmap fonts
// (.fnt text with one page picture beside it) drawn from such a font.

#include <string>

#include "tools/assetgen/Manifest.h"
#include "tools/assetgen/PackageWriter.h"

namespace assetgen {

bool writeFonts(const Manifest& manifest, PackageWriter& writer);

struct BitmapFont {
    std::string fnt;  // the .fnt text
    std::string png;  // the page picture
};

// Glyphs of the printable ASCII and Latin-1 letters, filled with `fill`, ringed with `outline`
// when its alpha is not 0. Empty fnt when the font cannot be read.
BitmapFont makeBitmapFont(const std::string& ttfFile, const std::string& faceName, const std::string& pageFile,
                          int pixels, uint32_t fill, uint32_t outline);

}  // namespace assetgen
