#pragma once
// The generated pictures: a shape in a colour of the picture's folder with the picture's short
// name written on it, so that every asset is recognisable on screen.

#include <optional>
#include <string>
#include <vector>

#include "tools/assetgen/Canvas.h"
#include "tools/assetgen/Manifest.h"
#include "tools/assetgen/PackageWriter.h"

namespace assetgen {

enum class Shape { Rect, Round, Circle, Frame, Bar };

// Unknown names give Rect.
Shape shapeFromName(const std::string& name);

// A picture of the size; opaque pictures (JPEG names) fill every pixel. A colour other than
// nothing replaces the folder's colour.
Canvas drawPicture(const std::string& label, const std::string& folder, PixelSize size, Shape shape, bool opaque,
                   TextPainter& text, const std::optional<Rgba>& color = std::nullopt, bool withLabel = true);

// How a manifest line wants its picture drawn: a figure (no label) and a colour of its own, and
// a caption written across the middle of the figure.
struct PictureStyle {
    std::string figure;
    std::optional<Rgba> color;
    bool label = true;  // "label=none" leaves the name off a shape
    std::string caption;
    Rgba captionColor{255, 255, 255, 255};
};
// The style of a line ("figure=", "color=RRGGBB", "caption=", "caption_color=RRGGBB"); nothing
// for a line without them.
PictureStyle styleOf(const ManifestEntry* line);
// The figure of the style in its colour (the hue of the name when it has none), or the shape.
Canvas drawStyled(const PictureStyle& style, const std::string& label, const std::string& folder, PixelSize size,
                  Shape shape, bool opaque, TextPainter& text, float phase = 0);

// One picture to draw and write.
struct PictureJob {
    std::string path;  // in the package
    std::string label;
    std::string folder;  // picks the colour
    PixelSize size;
    Shape shape = Shape::Rect;
    bool opaque = false;
    PictureStyle style;
};

// Draws and encodes the pictures on a few threads (each with its own faces of the font file) and
// writes them in list order. False (writer's error set) on the first failure.
bool writePictures(const std::vector<PictureJob>& jobs, const std::string& fontFile, PackageWriter& writer);

// Every image of the texture table, and the extra paths it does not hold, at its manifest size
// and in its style. False (writer's error set) when an image has no size in the manifest or
// cannot be written.
bool writeTextures(const Manifest& manifest, PackageWriter& writer, const std::string& fontFile,
                   const std::vector<std::string>& extraPaths = {});

// PNG bytes of a canvas; empty on failure.
std::string encodeCanvas(const Canvas& canvas);

}  // namespace assetgen
