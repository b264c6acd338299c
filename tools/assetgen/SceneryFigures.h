#pragma once
// Scenery: the home town's three layers with its buildings, the campaign map, the mine, the
// menus' full-screen backdrops, poster and card art, and the larger battle
// pieces (the bomber, rockets, a muzzle flash, the barbed barricade, the balloon). A picture
// that is one half of a wider scene (the town's layers, the map) is drawn as its half of the
// whole: the variant says which.

#include <string>

#include "tools/assetgen/Canvas.h"

namespace assetgen {

// Draws the scenery figure over the canvas in the colour; false, with nothing drawn, for a name
// that is no scenery figure.
bool drawSceneryFigure(Canvas& canvas, const std::string& figure, Rgba color, int variant);
bool isSceneryFigure(const std::string& figure);

}  // namespace assetgen
