#pragma once
// Battle figures: pictures that read at a glance on the battlefield (the ground, the wall, the
// monsters' silhouettes, projectiles, explosions and effects),
// drawn as the manifest names them. Monsters face left, toward the wall. The menus', the
// items', the kit's, the glyphs' and the scenery's figures are drawn through the same calls.

#include <string>

#include "tools/assetgen/Canvas.h"

namespace assetgen {

// Draws the figure over the whole canvas in the colour; phase (0 to 1) steps frame sequences and
// variant picks one of a numbered set. False, with nothing drawn, for a name that is no figure.
bool drawFigure(Canvas& canvas, const std::string& figure, Rgba color, float phase = 0, int variant = 0);
bool isFigure(const std::string& figure);
// The figure drawn at a size of its own and laid on the canvas with its top-left at (x, y).
void pasteFigure(Canvas& canvas, const std::string& figure, Rgba color, int x, int y, int w, int h);
// Where a caption is written across the figure, in fractions of the picture: the band of a
// ribbon, the middle of anything else.
struct CaptionBox {
    float x, y, w, h;
};
CaptionBox captionBoxOf(const std::string& figure);
// "RRGGBB"; nothing for a malformed text.
bool parseColor(const std::string& text, Rgba& out);

}  // namespace assetgen
