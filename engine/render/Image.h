#pragma once
// A picture in memory: 8-bit RGBA, top row first (straight, not premultiplied, alpha).
// Decodes and encodes PNG with libpng.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Image {
public:
    Image() = default;
    Image(int width, int height, std::vector<uint8_t> rgba);

    // False (and the image left empty) when the bytes are not a PNG libpng can read.
    bool loadPNG(std::string_view bytes);
    bool loadPNGFile(const std::string& path);
    // PNG bytes of the image, written for fast reading rather than small size; empty on failure.
    std::string encodePNG() const;
    bool savePNG(const std::string& path) const;

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return width_ == 0 || height_ == 0; }
    const std::vector<uint8_t>& data() const { return rgba_; }
    std::vector<uint8_t>& data() { return rgba_; }
    // Channel values of one pixel (x from the left, y from the top).
    uint32_t pixel(int x, int y) const;  // 0xRRGGBBAA

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<uint8_t> rgba_;
};

}  // namespace engine
