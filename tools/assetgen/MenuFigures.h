#pragma once
// Menu figures: the title screen's sky, scenery layers, logo and button, the currency icons and
// their plates, the top bar's strip, round buttons and the loading bar.

#include <string>

#include "tools/assetgen/Canvas.h"

namespace assetgen {

// Draws the menu figure over the whole canvas in the colour; false, with nothing drawn, for a
// name that is no menu figure.
bool drawMenuFigure(Canvas& canvas, const std::string& figure, Rgba color);
bool isMenuFigure(const std::string& figure);

}  // namespace assetgen
