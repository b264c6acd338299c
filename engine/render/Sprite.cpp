/*
 * Draws one rectangle of a texture as a quad, placed inside a content size that may be larger than
 * the rectangle when the frame was trimmed. The setters for texture, rectangle, frame and flips
 * store their state and end in updateLocalQuad(), which works out node-space corners and texture
 * coordinates. draw() transforms those four vertices, applies the displayed colour and opacity,
 * and submits one command.
 */
#include "engine/render/Sprite.h"

#include <utility>

#include "engine/base/Log.h"
#include "engine/render/FrameUV.h"
#include "engine/render/GLProgramCache.h"
#include "engine/render/GLRenderer.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"

namespace engine {

Sprite* Sprite::create() { return createAutoreleased<Sprite>(); }

Sprite* Sprite::create(const std::string& file) {
    return createAutoreleasedWith<Sprite>([&](Sprite& s) { return s.initWithFile(file); });
}

Sprite* Sprite::createWithTexture(Texture2D* texture) {
    return createAutoreleasedWith<Sprite>([&](Sprite& s) { return s.initWithTexture(texture); });
}

Sprite* Sprite::createWithTexture(Texture2D* texture, const Rect& rect, bool rotated) {
    return createAutoreleasedWith<Sprite>([&](Sprite& s) { return s.initWithTexture(texture, rect, rotated); });
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    return createAutoreleasedWith<Sprite>([&](Sprite& s) { return s.initWithSpriteFrame(frame); });
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& name) {
    SpriteFrame* frame = SpriteFrameCache::getInstance().getSpriteFrameByName(name);
    if (!frame) {
        QV_LOGW("Sprite: no sprite frame %s", name.c_str());
        return nullptr;
    }
    return createWithSpriteFrame(frame);
}

bool Sprite::init() {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    // No rectangle has been set by now, so this gives a quad without area; the other init methods
    // set the real one afterwards.
    updateLocalQuad();
    return true;
}

bool Sprite::initWithFile(const std::string& file) {
    Texture2D* texture = TextureCache::getInstance().addImage(file);
    if (!texture) return false;
    return initWithTexture(texture);
}

bool Sprite::initWithTexture(Texture2D* texture) {
    if (!texture) return false;
    // The rectangle is built from the content size, whereas updateLocalQuad scales texture
    // coordinates by the pixel size.
    return initWithTexture(texture, Rect(0, 0, texture->contentWidth(), texture->contentHeight()), false);
}

bool Sprite::initWithTexture(Texture2D* texture, const Rect& rect, bool rotated) {
    if (!texture || !init()) return false;
    texture_ = texture;
    setTextureRect(rect, rotated, rect.size);
    return true;
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame) {
    if (!frame || !init()) return false;
    setSpriteFrame(frame);
    return true;
}

// A null texture keeps the rectangle and size, and the sprite is then drawn as a plain coloured
// area through textureFor().
void Sprite::setTexture(Texture2D* texture) {
    texture_ = texture;
    if (texture) setTextureRect(Rect(0, 0, texture->contentWidth(), texture->contentHeight()));
}

void Sprite::setTexture(const std::string& file) {
    // When the file cannot be loaded the present picture stays.
    if (Texture2D* texture = TextureCache::getInstance().addImage(file)) setTexture(texture);
}

void Sprite::setTextureRect(const Rect& rect) { setTextureRect(rect, false, rect.size); }

void Sprite::setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize) {
    rect_ = rect;
    rectRotated_ = rotated;
    setContentSize(untrimmedSize);
    // Comes last because the quad is worked out from both the rectangle and the content size.
    updateLocalQuad();
}

void Sprite::setSpriteFrame(SpriteFrame* frame) {
    if (!frame) return;
    texture_ = frame->getTexture();
    // Stored before setTextureRect, whose rebuild of the quad reads it.
    unflippedOffset_ = frame->getOffset();
    setTextureRect(frame->getRect(), frame->isRotated(), frame->getOriginalSize());
}

bool Sprite::setSpriteFrame(const std::string& frameName) {
    SpriteFrame* frame = SpriteFrameCache::getInstance().getSpriteFrameByName(frameName);
    if (!frame) {
        QV_LOGW("Sprite: no sprite frame %s", frameName.c_str());
        return false;
    }
    setSpriteFrame(frame);
    return true;
}

// Builds a frame from the sprite's present state at each call, so the result is not the object
// once given to setSpriteFrame. The content size serves as the untrimmed size.
SpriteFrame* Sprite::getSpriteFrame() const {
    if (!texture_) return nullptr;
    return SpriteFrame::createWithTexture(texture_.get(), rect_, rectRotated_, unflippedOffset_, getContentSize());
}

// Compares the texture by identity and the rest by value, so a separately built but equal frame
// counts as displayed. The untrimmed size is not compared.
bool Sprite::isFrameDisplayed(SpriteFrame* frame) const {
    return frame && frame->getTexture() == texture_.get() && frame->getRect() == rect_ &&
           frame->isRotated() == rectRotated_ && frame->getOffset() == unflippedOffset_;
}

void Sprite::setFlippedX(bool flipped) {
    if (flippedX_ == flipped) return;
    flippedX_ = flipped;
    updateLocalQuad();
}

void Sprite::setFlippedY(bool flipped) {
    if (flippedY_ == flipped) return;
    flippedY_ = flipped;
    updateLocalQuad();
}

void Sprite::updateLocalQuad() {
    const Size& size = getContentSize();
    float w = rect_.size.width, h = rect_.size.height;
    // The picture's offset from the untrimmed centre, mirrored with the flips.
    float ox = flippedX_ ? -unflippedOffset_.x : unflippedOffset_.x;
    float oy = flippedY_ ? -unflippedOffset_.y : unflippedOffset_.y;
    // An untrimmed size of 100 by 80 with a 60 by 40 rectangle and an offset of (5, -10) puts the
    // lower left corner at (25, 10); flipped in x it moves to (15, 10).
    float x0 = (size.width - w) / 2 + ox, y0 = (size.height - h) / 2 + oy;
    float xs[4] = {x0, x0 + w, x0, x0 + w}, ys[4] = {y0, y0, y0 + h, y0 + h};
    // Without a texture the default coordinates stay, spanning the whole of the white texture.
    QuadUV uv;
    if (texture_) {
        uv = frameUV(rect_, rectRotated_, Rect(0, 0, w, h), static_cast<float>(texture_->pixelsWide()),
                     static_cast<float>(texture_->pixelsHigh()));
        // Flips exchange the corners' texture coordinates: left with right, bottom with top.
        auto swapCorners = [&uv](int a, int b) {
            std::swap(uv.u[a], uv.u[b]);
            std::swap(uv.v[a], uv.v[b]);
        };
        // Whole u, v pairs change places while the positions stay, so this also holds for frames
        // stored rotated, where a step along x may change v instead of u.
        if (flippedX_) {
            swapCorners(0, 1);
            swapCorners(2, 3);
        }
        if (flippedY_) {
            swapCorners(0, 2);
            swapCorners(1, 3);
        }
    }
    // Colour is not set here, because placeVertices overwrites it on each draw.
    for (int k = 0; k < 4; ++k) {
        local_[k].x = xs[k];
        local_[k].y = ys[k];
        local_[k].u = uv.u[k];
        local_[k].v = uv.v[k];
    }
}

// The white texture lets a sprite without a picture use the same textured program, where
// multiplying by white leaves just the node's colour. Other renderers give null, which draw()
// turns into texture name 0.
Texture2D* Sprite::textureFor(Renderer& renderer) const {
    if (texture_) return texture_.get();
    auto* gl = dynamic_cast<GLRenderer*>(&renderer);
    return gl ? gl->whiteTexture() : nullptr;
}

void Sprite::draw(Renderer& renderer, const AffineTransform& t, uint32_t) {
    placeVertices(local_, world_, 4, t, Color4B(getDisplayedColor(), getDisplayedOpacity()));
    Texture2D* texture = textureFor(renderer);
    // The command keeps pointers to world_ and to the constant kQuadIndices, so the sprite has to
    // outlive the drawing of the queue.
    command_.init(getGlobalZOrder(), texture ? texture->glName() : 0, programToDraw(renderer), programState_.get(),
                  blend_, world_, 4, kQuadIndices, 6);
    renderer.submit(command_);
}

}  // namespace engine
