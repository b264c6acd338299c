/*
 * Cuts a sprite frame into up to nine quads and draws them as one triangles command. A change of
 * frame, insets or size ends in rebuild(), which lays the quads out in node space; draw() then
 * only moves them to world space and colours them. The insets are kept as a centre rectangle
 * clamped to the frame's size, so the four edge setters work by computing a new centre and passing
 * it to setCapInsets().
 */
#include "engine/render/Scale9Sprite.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/render/FrameUV.h"
#include "engine/render/GLProgramCache.h"
#include "engine/render/GLRenderer.h"
#include "engine/render/QuadGeometry.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"

namespace engine {

Scale9Sprite* Scale9Sprite::create(const std::string& file, const Rect& rect, const Rect& capInsets) {
    Texture2D* texture = TextureCache::getInstance().addImage(file);
    if (!texture) return nullptr;
    // A rectangle with no width or no height counts as empty and selects the whole picture.
    Rect part = rect.size.width > 0 && rect.size.height > 0
                    ? rect
                    : Rect(0, 0, texture->contentWidth(), texture->contentHeight());
    SpriteFrame* frame = SpriteFrame::createWithTexture(texture, part);
    return createWithSpriteFrame(frame, capInsets);
}

Scale9Sprite* Scale9Sprite::createWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets) {
    return createAutoreleasedWith<Scale9Sprite>(
        [&](Scale9Sprite& s) { return s.initWithSpriteFrame(frame, capInsets); });
}

Scale9Sprite* Scale9Sprite::createWithSpriteFrameName(const std::string& name, const Rect& capInsets) {
    SpriteFrame* frame = SpriteFrameCache::getInstance().getSpriteFrameByName(name);
    if (!frame) {
        QV_LOGW("Scale9Sprite: no sprite frame %s", name.c_str());
        return nullptr;
    }
    return createWithSpriteFrame(frame, capInsets);
}

bool Scale9Sprite::init() {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    return true;
}

bool Scale9Sprite::initWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets) {
    if (!frame || !init()) return false;
    frame_ = frame;
    originalSize_ = frame->getRect().size;
    capInsets_ = capInsets;
    // Calls the base version because the override would rebuild with insets that are not yet
    // resolved; setCapInsets below does the one rebuild needed.
    Node::setContentSize(originalSize_);
    setCapInsets(capInsets);
    return true;
}

// The content size stays as it is, so the new picture fills the same area. The insets go through
// setCapInsets again because they must fit the new frame's size.
void Scale9Sprite::setSpriteFrame(SpriteFrame* frame) {
    if (!frame) return;
    frame_ = frame;
    originalSize_ = frame->getRect().size;
    setCapInsets(capInsets_);
}

void Scale9Sprite::setPreferredSize(const Size& size) { setContentSize(size); }

void Scale9Sprite::setContentSize(const Size& size) {
    // Negative sizes become 0, and a size of 0 on either axis leaves no quads to draw.
    Node::setContentSize(Size(std::max(0.0f, size.width), std::max(0.0f, size.height)));
    rebuild();
}

void Scale9Sprite::setCapInsets(const Rect& capInsets) {
    Rect c = capInsets;
    // Only a rectangle with nothing positive in it picks the thirds: a 90 by 60 picture gets a 30
    // by 20 centre at (30, 20). A zero-sized centre at a positive origin is kept as given.
    if (c.size.width <= 0 && c.size.height <= 0 && c.origin.x <= 0 && c.origin.y <= 0) {
        c = Rect(originalSize_.width / 3, originalSize_.height / 3, originalSize_.width / 3, originalSize_.height / 3);
    }
    // Keep the centre inside the picture.
    float x = std::clamp(c.origin.x, 0.0f, originalSize_.width), y = std::clamp(c.origin.y, 0.0f, originalSize_.height);
    // The extent is limited by what remains after the clamped origin: in a picture 100 wide, an
    // origin of 80 with a width of 50 gives a width of 20.
    float w = std::clamp(c.size.width, 0.0f, originalSize_.width - x);
    float h = std::clamp(c.size.height, 0.0f, originalSize_.height - y);
    capInsets_ = Rect(x, y, w, h);
    rebuild();
}

void Scale9Sprite::setInsetLeft(float v) {
    // The opposite inset is derived from the centre, so it is read first and held fixed while the
    // centre takes up the difference. With a width of 100 and insets of 30 and 30, setting the
    // left to 10 widens the centre from 40 to 60.
    float right = getInsetRight();
    setCapInsets(Rect(v, capInsets_.origin.y, originalSize_.width - v - right, capInsets_.size.height));
}
void Scale9Sprite::setInsetTop(float v) {
    float bottom = getInsetBottom();
    setCapInsets(Rect(capInsets_.origin.x, v, capInsets_.size.width, originalSize_.height - v - bottom));
}
void Scale9Sprite::setInsetRight(float v) {
    // The left edge stays and only the centre's width changes: with a width of 100 and a left
    // inset of 30, a right inset of 20 gives a centre of 50.
    setCapInsets(Rect(capInsets_.origin.x, capInsets_.origin.y, originalSize_.width - capInsets_.origin.x - v,
                      capInsets_.size.height));
}
void Scale9Sprite::setInsetBottom(float v) {
    setCapInsets(Rect(capInsets_.origin.x, capInsets_.origin.y, capInsets_.size.width,
                      originalSize_.height - capInsets_.origin.y - v));
}

void Scale9Sprite::rebuild() {
    // Reset before the early return, so that without a frame or texture draw() submits nothing.
    quads_ = 0;
    if (!frame_ || !frame_->getTexture()) return;
    const Size& size = getContentSize();
    // Source slices (pixels): columns left, centre, right; rows top, middle, bottom.
    const float srcX[3] = {capInsets_.origin.x, capInsets_.size.width, getInsetRight()};
    const float srcY[3] = {capInsets_.origin.y, capInsets_.size.height, getInsetBottom()};
    // Destination widths: corners keep their size unless the preferred size is smaller.
    auto split = [](const float src[3], float total, float out[3]) {
        // With caps of 30 and 30, a total of 100 splits into 30, 40, 30. A total of 30 scales the
        // caps by 0.5 and drops the centre: 15, 0, 15.
        float caps = src[0] + src[2];
        if (total >= caps) {
            out[0] = src[0];
            out[1] = total - caps;
            out[2] = src[2];
        } else {
            float k = caps > 0 ? total / caps : 0;
            out[0] = src[0] * k;
            out[1] = 0;
            out[2] = src[2] * k;
        }
    };
    float dstX[3], dstY[3];
    split(srcX, size.width, dstX);
    split(srcY, size.height, dstY);
    Texture2D* texture = frame_->getTexture();
    const float tw = static_cast<float>(texture->pixelsWide()), th = static_cast<float>(texture->pixelsHigh());
    // Source rows are counted downwards from the picture's top while node space has y up, so the
    // destination starts at the full height and is lowered row by row.
    float sy = 0;               // source, from the top
    float dyTop = size.height;  // destination, y up
    for (int row = 0; row < 3; ++row) {
        float sx = 0, dx = 0;
        for (int col = 0; col < 3; ++col) {
            // Empty slices are left out and the rest packed together, so quads_ and not the row
            // and column gives the place in the arrays. Nine quads fill the 36 vertices and 54
            // indices exactly.
            if (srcX[col] > 0 && srcY[row] > 0 && dstX[col] > 0 && dstY[row] > 0) {
                QuadUV uv = frameUV(frame_->getRect(), frame_->isRotated(), Rect(sx, sy, srcX[col], srcY[row]), tw, th);
                // The colour is a placeholder; draw() sets the displayed one on the world copies.
                fillQuad(local_ + quads_ * 4, AffineTransform::identity(), dx, dyTop - dstY[row], dx + dstX[col], dyTop,
                         uv, Color4B());
                appendQuadIndices(indices_ + quads_ * 6, static_cast<uint16_t>(quads_));
                ++quads_;
            }
            sx += srcX[col];
            dx += dstX[col];
        }
        sy += srcY[row];
        dyTop -= dstY[row];
    }
}

void Scale9Sprite::draw(Renderer& renderer, const AffineTransform& t, uint32_t) {
    if (quads_ == 0) return;
    const Color4B color(getDisplayedColor(), getDisplayedOpacity());
    placeVertices(local_, world_, static_cast<size_t>(quads_) * 4, t, color);
    command_.init(getGlobalZOrder(), frame_->getTexture()->glName(), programToDraw(renderer), programState_.get(),
                  blend_, world_, static_cast<uint32_t>(quads_ * 4), indices_, static_cast<uint32_t>(quads_ * 6));
    renderer.submit(command_);
}

}  // namespace engine
