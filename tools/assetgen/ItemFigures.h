#pragma once
// Item figures: the icons of the items a player is given (materials, manuals, supplies, weapon
// parts and ammunition, cubes and weapon skins), each a thing that reads at a glance in a reward
// cell.

#include <string>

#include "tools/assetgen/Canvas.h"

namespace assetgen {

// Draws the item figure over the whole canvas in the colour (a tier's colour for weapon parts,
// the material's otherwise); false, with nothing drawn, for a name that is no item figure.
bool drawItemFigure(Canvas& canvas, const std::string& figure, Rgba color);
bool isItemFigure(const std::string& figure);

}  // namespace assetgen
