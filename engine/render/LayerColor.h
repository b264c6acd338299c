#pragma once
// A layer of one colour: by default as large as the visible area, or of a given size.

#include "engine/core/Layer.h"
#include "engine/render/BlendFunc.h"
#include "engine/render/QuadGeometry.h"
#include "engine/render/RenderCommands.h"

namespace engine {

class LayerColor : public Layer {
public:
    static LayerColor* create();
    static LayerColor* create(const Color4B& color);
    static LayerColor* create(const Color4B& color, float width, float height);

    bool init() override;
    bool initWithColor(const Color4B& color, float width, float height);
    void setBlendFunc(const BlendFunc& blend) { blend_ = blend; }
    const BlendFunc& getBlendFunc() const { return blend_; }
    void changeWidth(float width) { setContentSize(Size(width, getContentSize().height)); }
    void changeHeight(float height) { setContentSize(Size(getContentSize().width, height)); }

    void draw(Renderer& renderer, const AffineTransform& transform, uint32_t flags) override;

private:
    BlendFunc blend_ = BlendFunc::alphaNonPremultiplied();
    Vertex world_[4];
    TrianglesCommand command_;
};

}  // namespace engine
