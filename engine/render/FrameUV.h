#pragma once
// Texture coordinates of a part of a frame, rotated frames included.

#include "engine/base/Rect.h"
#include "engine/render/QuadGeometry.h"

namespace engine {

// part: a rectangle of the frame as displayed, in pixels from the frame's top-left.
// frameRect: the frame in the texture (its displayed size); rotated: stored a quarter turn
// clockwise. Corners in quad order (bottom-left, bottom-right, top-left, top-right).
QuadUV frameUV(const Rect& frameRect, bool rotated, const Rect& part, float textureWidth, float textureHeight);

}  // namespace engine
