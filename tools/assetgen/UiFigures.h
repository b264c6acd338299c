#pragma once
// The menus' kit: nine-slice panels and popups, tabs, item cells, selection frames, badges, red
// dots, switches and the overlays laid over bars and buttons; and the pictures that come in
// numbered sets (medals, head icons, VIP marks, weapon and skill pictures, flags), whose number
// (the variant) picks the version.

#include <string>

#include "tools/assetgen/Canvas.h"

namespace assetgen {

// Draws the kit figure over the canvas in the colour; false, with nothing drawn, for a name that
// is no kit figure.
bool drawUiFigure(Canvas& canvas, const std::string& figure, Rgba color, int variant);
bool isUiFigure(const std::string& figure);

}  // namespace assetgen
