#pragma once
// Glyphs: the symbols that buttons, badges and counters carry (a cross, arrows, a padlock, a
// gear, an envelope, a star ...), each drawn in the colour with a dark outline, centred in the
// largest square of the canvas, so that they read at phone size on any plate.

#include <string>

#include "tools/assetgen/Canvas.h"

namespace assetgen {

// Draws the glyph over the canvas in the colour; false, with nothing drawn, for a name that is no
// glyph.
bool drawGlyphFigure(Canvas& canvas, const std::string& figure, Rgba color);
bool isGlyphFigure(const std::string& figure);

}  // namespace assetgen
