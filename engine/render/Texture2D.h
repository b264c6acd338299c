#pragma once
// A GL texture made from an image, from raw RGBA pixels, or empty as a render target.
// Pixels keep straight alpha; the normal blend is (SRC_ALPHA, ONE_MINUS_SRC_ALPHA).
// Without a GL context (a headless run on the null renderer) a texture keeps only its size, so
// sprites and labels still measure and lay out; glName() is 0 then.

#include <cstdint>
#include <vector>

#include "engine/base/Ref.h"

namespace engine {

class Image;

class Texture2D : public Ref {
public:
    Texture2D() = default;
    ~Texture2D() override;

    bool initWithImage(const Image& image);
    // rgba may be null for an uninitialised texture (render targets).
    bool initWithData(const uint8_t* rgba, int width, int height);

    unsigned glName() const { return name_; }
    int pixelsWide() const { return width_; }
    int pixelsHigh() const { return height_; }
    // Size in design units (one unit per pixel).
    float contentWidth() const { return static_cast<float>(width_); }
    float contentHeight() const { return static_cast<float>(height_); }
    // Linear filtering by default; false picks nearest (pixel art, char maps).
    void setAntiAlias(bool on);
    // Replaces a rectangle of pixels (x, y from the top-left).
    void updateRegion(int x, int y, int width, int height, const uint8_t* rgba);

private:
    friend class TextureCache;
    unsigned name_ = 0;
    int width_ = 0;
    int height_ = 0;
    bool removedFromCache_ = false;  // removed from the texture cache, which still lists it by key
};

}  // namespace engine
