#pragma once
// A picture inside a texture: its rectangle (pixels from the texture's top-left), whether the
// sheet stores it turned a quarter clockwise, and the trimming (the untrimmed size and the offset
// of the kept part's centre from the untrimmed centre, y up).

#include <string>

#include "engine/base/Rect.h"
#include "engine/base/Ref.h"
#include "engine/base/Size.h"
#include "engine/base/Vec2.h"
#include "engine/render/Texture2D.h"

namespace engine {

class SpriteFrame : public Ref {
public:
    // Auto-released; null without a texture.
    static SpriteFrame* createWithTexture(Texture2D* texture, const Rect& rect);
    static SpriteFrame* createWithTexture(Texture2D* texture, const Rect& rect, bool rotated, const Vec2& offset,
                                          const Size& originalSize);
    // The picture at the path (through the texture cache), whole.
    static SpriteFrame* create(const std::string& path);

    bool init();
    Texture2D* getTexture() const { return texture_.get(); }
    const Rect& getRect() const { return rect_; }  // size as displayed (unrotated)
    bool isRotated() const { return rotated_; }
    const Vec2& getOffset() const { return offset_; }
    const Size& getOriginalSize() const { return originalSize_; }
    SpriteFrame* clone() const;

private:
    SpriteFrame() = default;
    RefPtr<Texture2D> texture_;
    Rect rect_;
    bool rotated_ = false;
    Vec2 offset_;
    Size originalSize_;
};

}  // namespace engine
