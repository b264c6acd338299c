#pragma once
// The generated pictures: each one a figure of what it shows, named by its manifest line, with
// a glyph laid over it and a caption written across it where the line asks for them.

#include <optional>
#include <string>
#include <vector>

#include "tools/assetgen/Canvas.h"
#include "tools/assetgen/Manifest.h"
#include "tools/assetgen/PackageWriter.h"

namespace assetgen {

// How a manifest line wants its picture drawn: the figure in a colour of its own (the hue of the
// name when it has none), a glyph over it, and a caption for pictures that are words by nature.
struct PictureStyle {
    std::string figure;
    std::optional<Rgba> color;
    std::string icon;  // a figure laid over the middle, `iconSize` of the picture's shorter side
    Rgba iconColor{255, 255, 255, 255};
    float iconSize = 0.6f;
    std::optional<int> variant;  // which of a numbered set; the last number in the file name else
    std::string caption;
    Rgba captionColor{255, 255, 255, 255};
};
// The style of a line ("figure=", "color=RRGGBB", "icon=", "icon_color=", "icon_size=",
// "variant=", "caption=", "caption_color="); an empty style for no line.
PictureStyle styleOf(const ManifestEntry* line);
// What keeps the picture of the path from being a figure of its own: no line, no figure, a
// figure or glyph the generator does not draw, or the file's name written on it as a caption.
// Empty when the picture is sound.
std::string pictureFault(const std::string& path, const ManifestEntry* line);
// The last run of digits in a file name (0 without one): "metal_07.png" is 7.
int numberInName(const std::string& path);
// The figure of the style in its colour, with its glyph and caption; `name` is the picture's
// path, for its hue and its number.
Canvas drawStyled(const PictureStyle& style, const std::string& name, PixelSize size, bool opaque, TextPainter& text,
                  float phase = 0);

// A rectangle of a picture, in pixels from its top-left corner.
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
};

// The smallest rectangle that holds every pixel of the canvas that is not all zero, widened by
// one pixel on each side where the canvas goes on, so that linear filtering at its edges blends
// with the same transparent pixels as in the whole picture. The whole canvas when nothing shows.
PixelRect paintedArea(const Canvas& canvas);
// The part of the canvas in the rectangle, which lies on it.
Canvas cropped(const Canvas& canvas, PixelRect area);

// One picture to draw and write.
struct PictureJob {
    std::string path;  // in the package
    PixelSize size;
    bool opaque = false;
    PictureStyle style;
    bool trim = false;  // written cut to its paintedArea
};

// Draws and encodes the pictures on a few threads (each with its own faces of the font file) and
// writes them in list order; `areas`, when given, receives the part of each picture written (the
// whole picture unless it is trimmed). False (writer's error set) on the first failure.
bool writePictures(const std::vector<PictureJob>& jobs, const std::string& fontFile, PackageWriter& writer,
                   std::vector<PixelRect>* areas = nullptr);

// Every image of the texture table, and the extra paths it does not hold, at its manifest size
// and in its style. False (writer's error set, naming the file) when an image has no size or no
// figure in the manifest or cannot be written.
bool writeTextures(const Manifest& manifest, PackageWriter& writer, const std::string& fontFile,
                   const std::vector<std::string>& extraPaths = {});

// PNG bytes of a canvas; empty on failure.
std::string encodeCanvas(const Canvas& canvas);

}  // namespace assetgen
