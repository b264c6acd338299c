#pragma once
// A textured quad: from a picture file, a texture (and a rectangle of it) or a sprite frame;
// flips, blend function, colour and opacity, and a program or per-node program state.
// The content size is the frame's untrimmed size; a trimmed frame's pixels sit at its offset.

#include <string>

#include "engine/base/Ref.h"
#include "engine/core/Node.h"
#include "engine/render/BlendFunc.h"
#include "engine/render/GLProgram.h"
#include "engine/render/GLProgramState.h"
#include "engine/render/ProgramTarget.h"
#include "engine/render/QuadGeometry.h"
#include "engine/render/RenderCommands.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture2D.h"

namespace engine {

class Sprite : public Node, public ProgramTarget {
public:
    // Each returns an auto-released sprite, or null when the picture, texture or frame is missing.
    static Sprite* create();
    static Sprite* create(const std::string& file);
    static Sprite* createWithTexture(Texture2D* texture);
    static Sprite* createWithTexture(Texture2D* texture, const Rect& rect, bool rotated = false);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    static Sprite* createWithSpriteFrameName(const std::string& name);

    bool init() override;
    bool initWithFile(const std::string& file);
    bool initWithTexture(Texture2D* texture);
    bool initWithTexture(Texture2D* texture, const Rect& rect, bool rotated);
    bool initWithSpriteFrame(SpriteFrame* frame);

    Texture2D* getTexture() const { return texture_.get(); }
    // Shows the whole texture.
    void setTexture(Texture2D* texture);
    void setTexture(const std::string& file);
    // A rectangle of the texture in pixels from its top-left; the content size becomes the
    // untrimmed size.
    void setTextureRect(const Rect& rect);
    void setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize);
    const Rect& getTextureRect() const { return rect_; }
    bool isTextureRectRotated() const { return rectRotated_; }

    void setSpriteFrame(SpriteFrame* frame);
    // False (the sprite unchanged) when no frame has that name.
    bool setSpriteFrame(const std::string& frameName);
    // A frame describing what the sprite shows now.
    SpriteFrame* getSpriteFrame() const;
    bool isFrameDisplayed(SpriteFrame* frame) const;

    void setFlippedX(bool flipped);
    void setFlippedY(bool flipped);
    bool isFlippedX() const { return flippedX_; }
    bool isFlippedY() const { return flippedY_; }

    void setBlendFunc(const BlendFunc& blend) { blend_ = blend; }
    const BlendFunc& getBlendFunc() const { return blend_; }

    // Where the quad's corners sit in node space (after trimming offset).
    const Vertex* getLocalQuad() const { return local_; }

    void draw(Renderer& renderer, const AffineTransform& transform, uint32_t flags) override;

protected:
    // Recomputes the local quad from the rectangle, offset, rotation and flips.
    void updateLocalQuad();
    // The program the sprite draws with on this renderer (its own, its state's, or the stock one).
    Texture2D* textureFor(Renderer& renderer) const;

    RefPtr<Texture2D> texture_;
    Rect rect_;
    bool rectRotated_ = false;
    Vec2 unflippedOffset_;  // offset of the picture's centre from the untrimmed centre
    bool flippedX_ = false;
    bool flippedY_ = false;
    BlendFunc blend_ = BlendFunc::alphaNonPremultiplied();
    Vertex local_[4];
    Vertex world_[4];
    TrianglesCommand command_;
};

}  // namespace engine
