/*
 * Each way of making a frame, clone included, ends in the five-argument createWithTexture, which
 * allocates it and fills its fields. Frames made from one sheet share its texture, and so does a
 * clone.
 */
#include "engine/render/SpriteFrame.h"

#include <new>

#include "engine/render/TextureCache.h"

namespace engine {

bool SpriteFrame::init() { return texture_.get() != nullptr; }

SpriteFrame* SpriteFrame::createWithTexture(Texture2D* texture, const Rect& rect) {
    // No trimming: the untrimmed size equals the rectangle's own size.
    return createWithTexture(texture, rect, false, Vec2(), rect.size);
}

SpriteFrame* SpriteFrame::createWithTexture(Texture2D* texture, const Rect& rect, bool rotated, const Vec2& offset,
                                            const Size& originalSize) {
    if (!texture) return nullptr;
    auto* frame = new (std::nothrow) SpriteFrame();
    if (!frame) return nullptr;
    frame->texture_ = texture;
    frame->rect_ = rect;
    frame->rotated_ = rotated;
    frame->offset_ = offset;
    frame->originalSize_ = originalSize;
    // The caller owns no reference, so a frame meant to last must be retained, as the frame cache
    // does through its RefPtr.
    frame->autorelease();
    return frame;
}

SpriteFrame* SpriteFrame::create(const std::string& path) {
    Texture2D* texture = TextureCache::getInstance().addImage(path);
    if (!texture) return nullptr;
    return createWithTexture(texture, Rect(0, 0, texture->contentWidth(), texture->contentHeight()));
}

SpriteFrame* SpriteFrame::clone() const {
    return createWithTexture(texture_.get(), rect_, rotated_, offset_, originalSize_);
}

}  // namespace engine
