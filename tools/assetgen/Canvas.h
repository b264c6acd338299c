#pragma once
// A small RGBA drawing surface for the generated pictures: filled shapes, outlines and text
// through FreeType.

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "engine/render/FontFreeType.h"
#include "engine/render/Image.h"

namespace assetgen {

struct Rgba {
    uint8_t r = 0, g = 0, b = 0, a = 255;
};

// A colour of the hue (0..360) at the given saturation and value (0..1).
Rgba colorFromHsv(float hue, float saturation, float value, uint8_t alpha = 255);
Rgba scaled(Rgba color, float factor);  // brighter above 1, darker below
// A hue of its own for every text (a folder name, a file name).
float hueOf(const std::string& text);

class Canvas {
public:
    Canvas(int width, int height, Rgba fill = Rgba{0, 0, 0, 0});

    int width() const { return width_; }
    int height() const { return height_; }

    // Source-over blending of one pixel; outside the surface nothing happens.
    void blend(int x, int y, Rgba color, uint8_t coverage = 255);
    void fillRect(int x, int y, int w, int h, Rgba color);
    void fillRoundRect(int x, int y, int w, int h, int radius, Rgba color);
    void fillEllipse(int x, int y, int w, int h, Rgba color);
    void strokeRect(int x, int y, int w, int h, int thickness, Rgba color);
    // Blends another canvas with its top-left corner at (x, y).
    void paste(const Canvas& other, int x, int y);
    // Sets one pixel as given (no blending); outside the surface nothing happens.
    void set(int x, int y, Rgba color) {
        if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
        uint8_t* p = &rgba_[(static_cast<size_t>(y) * width_ + x) * 4];
        p[0] = color.r;
        p[1] = color.g;
        p[2] = color.b;
        p[3] = color.a;
    }
    // The pixel at (x, y), which must lie on the surface.
    Rgba pixel(int x, int y) const {
        const uint8_t* p = &rgba_[(static_cast<size_t>(y) * width_ + x) * 4];
        return Rgba{p[0], p[1], p[2], p[3]};
    }
    void drawAlpha(const engine::GlyphBitmap& glyph, int penX, int baseline, Rgba color);

    engine::Image toImage() const;

private:
    int width_;
    int height_;
    std::vector<uint8_t> rgba_;
};

// Writes short texts centred into a box, at the largest pixel size that fits.
// Each thread that draws uses a painter of its own: the faces are made and freed under one lock,
// as FreeType asks of threads that share its library.
class TextPainter {
public:
    explicit TextPainter(std::string fontFile);
    ~TextPainter();
    TextPainter(const TextPainter&) = delete;
    TextPainter& operator=(const TextPainter&) = delete;

    // False when no size from the largest asked down to 7 pixels fits the box. The shadow falls
    // one pixel down and right, or rings the letters `outline` pixels wide when that is above 0.
    bool drawCentered(Canvas& canvas, const std::string& text, int boxX, int boxY, int boxW, int boxH,
                      int largestPixels, Rgba color, Rgba shadow, int outline = 0);
    engine::FontFreeType* face(int pixels);

private:
    float measure(engine::FontFreeType& face, const std::string& text);

    std::string fontFile_;
    std::map<int, std::unique_ptr<engine::FontFreeType>> faces_;
};

}  // namespace assetgen
