#pragma once
// The generated pictures: a shape in a colour of the picture's folder with the picture's short
// name written on it, so that every asset is recognisable on screen.

#include <string>

#include "tools/assetgen/Canvas.h"
#include "tools/assetgen/Manifest.h"
#include "tools/assetgen/PackageWriter.h"

namespace assetgen {

enum class Shape { Rect, Round, Circle, Frame, Bar };

// Unknown names give Rect.
Shape shapeFromName(const std::string& name);

// A picture of the size; opaque pictures (JPEG names) fill every pixel.
Canvas drawPicture(const std::string& label, const std::string& folder, PixelSize size, Shape shape, bool opaque,
                   TextPainter& text);

// Every image of the texture table at its manifest size. False (writer's error set) when an image
// has no size in the manifest or cannot be written.
bool writeTextures(const Manifest& manifest, PackageWriter& writer, TextPainter& text);

// PNG bytes of a canvas; empty on failure.
std::string encodeCanvas(const Canvas& canvas);

}  // namespace assetgen
