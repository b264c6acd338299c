#pragma once
// A nine-slice sprite: a picture cut by its cap insets (the centre rectangle, in pixels from the
// picture's top-left) into corners that keep their size, edges that stretch one way and a centre
// that stretches both ways to fill the preferred size.

#include <string>

#include "engine/base/Ref.h"
#include "engine/core/Node.h"
#include "engine/render/BlendFunc.h"
#include "engine/render/GLProgram.h"
#include "engine/render/GLProgramState.h"
#include "engine/render/ProgramTarget.h"
#include "engine/render/RenderCommands.h"
#include "engine/render/SpriteFrame.h"

namespace engine {

class Scale9Sprite : public Node, public ProgramTarget {
public:
    // Null when the picture or frame is missing. rect: the part of the picture to use (the whole
    // picture when empty); capInsets: the centre, relative to rect (the middle third when empty).
    static Scale9Sprite* create(const std::string& file, const Rect& rect = Rect(), const Rect& capInsets = Rect());
    static Scale9Sprite* createWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets = Rect());
    static Scale9Sprite* createWithSpriteFrameName(const std::string& name, const Rect& capInsets = Rect());

    bool init() override;
    bool initWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets);

    const Size& getOriginalSize() const { return originalSize_; }
    void setPreferredSize(const Size& size);
    const Size& getPreferredSize() const { return getContentSize(); }
    void setContentSize(const Size& size) override;
    void setCapInsets(const Rect& capInsets);
    const Rect& getCapInsets() const { return capInsets_; }
    float getInsetLeft() const { return capInsets_.origin.x; }
    float getInsetTop() const { return capInsets_.origin.y; }
    float getInsetRight() const { return originalSize_.width - capInsets_.getMaxX(); }
    float getInsetBottom() const { return originalSize_.height - capInsets_.getMaxY(); }
    void setInsetLeft(float value);
    void setInsetTop(float value);
    void setInsetRight(float value);
    void setInsetBottom(float value);
    // Shows another frame with the same insets.
    void setSpriteFrame(SpriteFrame* frame);

    void setBlendFunc(const BlendFunc& blend) { blend_ = blend; }
    const BlendFunc& getBlendFunc() const { return blend_; }

    void draw(Renderer& renderer, const AffineTransform& transform, uint32_t flags) override;

private:
    void rebuild();

    RefPtr<SpriteFrame> frame_;
    Size originalSize_;
    Rect capInsets_;
    BlendFunc blend_ = BlendFunc::alphaNonPremultiplied();
    Vertex local_[36];
    Vertex world_[36];
    uint16_t indices_[54];
    int quads_ = 0;
    TrianglesCommand command_;
};

}  // namespace engine
