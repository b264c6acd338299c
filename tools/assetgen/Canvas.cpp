/*
 * Draws pictures in memory, four bytes per pixel, rows from the top down, with colours not
 * premultiplied by alpha. The filled shapes, the pasting of another canvas and the glyphs all end
 * in blend, which clips to the surface, so callers may draw partly outside it. TextPainter
 * measures a text to choose its size, keeps one face per pixel size and draws the glyphs through
 * the canvas. One lock shared by all painters covers making and freeing faces but not rendering
 * with them.
 */
#include "tools/assetgen/Canvas.h"

#include <algorithm>
#include <cmath>
#include <mutex>

namespace assetgen {

// The hue picks one of six sectors, in which one channel is full, one is partial and one is empty.
// Hue 30 at full saturation and value gives h = 0.5 and x = 0.5, so 255, 128, 0. A hue of 360
// wraps to 0; it must not be negative, because fmod keeps the sign.
Rgba colorFromHsv(float hue, float saturation, float value, uint8_t alpha) {
    float c = value * saturation;
    float h = std::fmod(hue, 360.0f) / 60.0f;
    float x = c * (1 - std::fabs(std::fmod(h, 2.0f) - 1));
    float r = 0, g = 0, b = 0;
    if (h < 1)
        r = c, g = x;
    else if (h < 2)
        r = x, g = c;
    else if (h < 3)
        g = c, b = x;
    else if (h < 4)
        g = x, b = c;
    else if (h < 5)
        r = x, b = c;
    else
        r = c, b = x;
    float m = value - c;
    auto channel = [&](float v) { return static_cast<uint8_t>(std::lround(std::clamp(v + m, 0.0f, 1.0f) * 255)); };
    return Rgba{channel(r), channel(g), channel(b), alpha};
}

// Alpha is kept. The result is clamped before it is narrowed to a byte: 200 at factor 1.5 is 300
// and becomes 255.
Rgba scaled(Rgba color, float factor) {
    auto channel = [&](uint8_t v) { return static_cast<uint8_t>(std::clamp(std::lround(v * factor), 0L, 255L)); };
    return Rgba{channel(color.r), channel(color.g), channel(color.b), color.a};
}

// The same text gives the same whole degree from 0 to 359 in every run, though two texts may share
// one. The multiplication is meant to wrap at 32 bits, and unsigned char keeps bytes above 127
// independent of the sign of char.
float hueOf(const std::string& text) {
    uint32_t hash = 2166136261u;  // FNV-1a
    for (unsigned char c : text) hash = (hash ^ c) * 16777619u;
    return static_cast<float>(hash % 360u);
}

Canvas::Canvas(int width, int height, Rgba fill)
    : width_(width), height_(height), rgba_(static_cast<size_t>(width) * height * 4) {
    for (size_t i = 0; i < rgba_.size(); i += 4) {
        rgba_[i] = fill.r;
        rgba_[i + 1] = fill.g;
        rgba_[i + 2] = fill.b;
        rgba_[i + 3] = fill.a;
    }
}

// The coverage scales the colour's alpha first. White at alpha 128 over opaque black gives an
// alpha of 255 and channels of 255 * 128 / 255 = 128.
void Canvas::blend(int x, int y, Rgba color, uint8_t coverage) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    uint8_t* p = &rgba_[(static_cast<size_t>(y) * width_ + x) * 4];
    unsigned sa = color.a * coverage / 255;
    if (sa == 0) return;
    if (sa == 255) {
        p[0] = color.r;
        p[1] = color.g;
        p[2] = color.b;
        p[3] = 255;
        return;
    }
    unsigned da = p[3];
    unsigned outA = sa + da * (255 - sa) / 255;
    if (outA == 0) return;
    // outA is rounded down, so the quotient can pass 255 by a little: clamped, not wrapped.
    auto mix = [&](uint8_t s, uint8_t d) {
        // Both colours are weighted by their alpha, and the division by outA takes the weight out
        // again. White at alpha 128 on an empty pixel thus stays 255 with alpha 128 instead of
        // turning grey.
        return static_cast<uint8_t>(std::min(255u, (s * sa + d * da * (255 - sa) / 255) / outA));
    };
    p[0] = mix(color.r, p[0]);
    p[1] = mix(color.g, p[1]);
    p[2] = mix(color.b, p[2]);
    p[3] = static_cast<uint8_t>(outA);
}

// Clipped before the loops, so a rectangle far larger than the surface costs no more than the
// visible part. A width or height of zero or less draws nothing.
void Canvas::fillRect(int x, int y, int w, int h, Rgba color) {
    int x0 = std::max(x, 0), y0 = std::max(y, 0);
    int x1 = std::min(x + w, width_), y1 = std::min(y + h, height_);
    for (int yy = y0; yy < y1; ++yy) {
        for (int xx = x0; xx < x1; ++xx) blend(xx, yy, color);
    }
}

// Each pixel is measured from the nearest corner centre; away from the corners dx or dy is 0 and
// the pixel passes. With w = 10 and radius 3, column 0 is measured from 3 and column 9 from 6,
// both at distance 3. The sizes must not be negative, since clamp needs an upper bound of at least
// 0.
void Canvas::fillRoundRect(int x, int y, int w, int h, int radius, Rgba color) {
    radius = std::clamp(radius, 0, std::min(w, h) / 2);
    for (int yy = 0; yy < h; ++yy) {
        for (int xx = 0; xx < w; ++xx) {
            int cx = xx < radius ? radius : (xx >= w - radius ? w - radius - 1 : xx);
            int cy = yy < radius ? radius : (yy >= h - radius ? h - radius - 1 : yy);
            int dx = xx - cx, dy = yy - cy;
            if (dx * dx + dy * dy <= radius * radius) blend(x + xx, y + yy, color);
        }
    }
}

void Canvas::fillEllipse(int x, int y, int w, int h, Rgba color) {
    float rx = w / 2.0f, ry = h / 2.0f;
    for (int yy = 0; yy < h; ++yy) {
        for (int xx = 0; xx < w; ++xx) {
            // Measured at pixel centres to keep the shape symmetric: for w = 4 the outer columns
            // lie at -0.75 and 0.75. A zero size never gets here, so nothing is divided by zero.
            float dx = (xx + 0.5f - rx) / rx, dy = (yy + 0.5f - ry) / ry;
            if (dx * dx + dy * dy <= 1.0f) blend(x + xx, y + yy, color);
        }
    }
}

// The side strips leave out the rows of the top and bottom strips, so that a translucent colour is
// not blended twice at the corners. This holds while the thickness is at most half the height and
// width.
void Canvas::strokeRect(int x, int y, int w, int h, int thickness, Rgba color) {
    fillRect(x, y, w, thickness, color);
    fillRect(x, y + h - thickness, w, thickness, color);
    fillRect(x, y + thickness, thickness, h - 2 * thickness, color);
    fillRect(x + w - thickness, y + thickness, thickness, h - 2 * thickness, color);
}

void Canvas::paste(const Canvas& other, int x, int y) {
    for (int yy = 0; yy < other.height_; ++yy) {
        for (int xx = 0; xx < other.width_; ++xx) {
            const uint8_t* p = &other.rgba_[(static_cast<size_t>(yy) * other.width_ + xx) * 4];
            blend(x + xx, y + yy, Rgba{p[0], p[1], p[2], p[3]});
        }
    }
}

// The glyph's top counts upwards from the baseline while rows count downwards, hence the
// subtraction: baseline 20 and top 12 put the first row at 8.
void Canvas::drawAlpha(const engine::GlyphBitmap& glyph, int penX, int baseline, Rgba color) {
    for (int row = 0; row < glyph.height; ++row) {
        for (int col = 0; col < glyph.width; ++col) {
            uint8_t coverage = glyph.alpha[static_cast<size_t>(row) * glyph.width + col];
            if (coverage) blend(penX + glyph.left + col, baseline - glyph.top + row, color, coverage);
        }
    }
}

engine::Image Canvas::toImage() const { return engine::Image(width_, height_, rgba_); }

namespace {
// A static inside a function is created on first use, and the language makes that creation
// thread-safe.
std::mutex& faceLock() {
    static std::mutex lock;
    return lock;
}
}  // namespace

TextPainter::TextPainter(std::string fontFile) : fontFile_(std::move(fontFile)) {}

// The faces are cleared by hand while the lock is held. Left to the member's own destructor, they
// would be freed after the lock was released.
TextPainter::~TextPainter() {
    std::lock_guard<std::mutex> hold(faceLock());
    faces_.clear();
}

// Returns a pointer that the painter owns and keeps until it is destroyed. A size that could not
// be made is stored as null, so it is not tried again.
engine::FontFreeType* TextPainter::face(int pixels) {
    auto found = faces_.find(pixels);
    if (found != faces_.end()) return found->second.get();
    std::unique_ptr<engine::FontFreeType> face;
    {
        std::lock_guard<std::mutex> hold(faceLock());
        face = engine::FontFreeType::createFromFile(fontFile_, static_cast<float>(pixels));
    }
    engine::FontFreeType* raw = face.get();
    faces_[pixels] = std::move(face);
    return raw;
}

// Takes one byte as one character and adds no kerning, just as drawCentered does, so the measured
// width matches the drawn one. A character without a glyph adds nothing.
float TextPainter::measure(engine::FontFreeType& face, const std::string& text) {
    float width = 0;
    for (char c : text) {
        auto glyph = face.renderGlyph(static_cast<unsigned char>(c));
        if (glyph) width += glyph->advance;
    }
    return width;
}

// Searches downwards for a size that fits in both directions, then draws once at that size.
// Nothing is drawn when it returns false.
bool TextPainter::drawCentered(Canvas& canvas, const std::string& text, int boxX, int boxY, int boxW, int boxH,
                               int largestPixels, Rgba color, Rgba shadow, int outline) {
    int start = std::min(largestPixels, boxH);
    if (start < 7) return false;
    // Text width grows about linearly with the size: begin near the size that fits.
    if (engine::FontFreeType* first = face(start)) {
        float width = measure(*first, text);
        // A text 200 wide at size 40 for a box 100 wide starts at 40 * 100 / 200 + 1 = 21. The
        // extra pixel makes up for the rounding down, and the loop goes lower if needed. An
        // estimate below 7 ends the search at once.
        if (width > boxW) start = std::min(start, static_cast<int>(start * boxW / width) + 1);
    }
    for (int pixels = start; pixels >= 7; --pixels) {
        engine::FontFreeType* font = face(pixels);
        if (!font) return false;
        float width = measure(*font, text);
        // The descender is negative below the baseline, so subtracting it adds to the height.
        float height = font->ascender() - font->descender();
        if (width > boxW || height > boxH) continue;
        const float left = boxX + (boxW - width) / 2;
        // With a box height of 40, ascender 20 and descender -5, the line is 25 high, so the
        // baseline lies 7.5 + 20, cut to 27, below the box's top.
        int baseline = boxY + static_cast<int>((boxH - height) / 2 + font->ascender());
        // An outline goes under every letter before the letters, so that none covers a neighbour.
        for (int pass = outline > 0 ? 0 : 1; pass < 2; ++pass) {
            // Each pass starts again at the left edge. The pen stays fractional and is rounded per
            // letter, so rounding errors do not add up along the text.
            float pen = left;
            for (char c : text) {
                auto glyph = font->renderGlyph(static_cast<unsigned char>(c));
                if (!glyph) continue;
                int penX = static_cast<int>(std::lround(pen));
                pen += glyph->advance;
                if (pass == 0) {
                    for (int dy = -outline; dy <= outline; ++dy) {
                        for (int dx = -outline; dx <= outline; ++dx) {
                            // Stamps the glyph at every offset within a disc, which gives the ring
                            // rounded corners.
                            if (dx * dx + dy * dy <= outline * outline)
                                canvas.drawAlpha(*glyph, penX + dx, baseline + dy, shadow);
                        }
                    }
                    continue;
                }
                if (outline <= 0) canvas.drawAlpha(*glyph, penX + 1, baseline + 1, shadow);
                canvas.drawAlpha(*glyph, penX, baseline, color);
            }
        }
        return true;
    }
    return false;
}

}  // namespace assetgen
