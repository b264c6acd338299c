/*
 * Fills a node's content size with one colour, drawn as a single quad. init and the create
 * overloads that take a colour go through initWithColor, which stores colour, opacity and size on
 * the node itself, so the ordinary node setters change what is drawn. draw rebuilds the four
 * vertices from that state on every call.
 */
#include "engine/render/LayerColor.h"

#include "engine/core/Director.h"
#include "engine/render/GLProgramCache.h"
#include "engine/render/GLRenderer.h"

namespace engine {

LayerColor* LayerColor::create() { return createAutoreleased<LayerColor>(); }

LayerColor* LayerColor::create(const Color4B& color) {
    const Size& size = Director::getInstance()->getVisibleSize();
    return create(color, size.width, size.height);
}

LayerColor* LayerColor::create(const Color4B& color, float width, float height) {
    return createAutoreleasedWith<LayerColor>([&](LayerColor& l) { return l.initWithColor(color, width, height); });
}

bool LayerColor::init() {
    const Size& size = Director::getInstance()->getVisibleSize();
    return initWithColor(Color4B(0, 0, 0, 0), size.width, size.height);
}

bool LayerColor::initWithColor(const Color4B& color, float width, float height) {
    if (!Layer::init()) return false;
    setColor(color.rgb());
    setOpacity(color.a);
    setContentSize(Size(width, height));
    return true;
}

void LayerColor::draw(Renderer& renderer, const AffineTransform& t, uint32_t) {
    auto* gl = dynamic_cast<GLRenderer*>(&renderer);
    const Size& size = getContentSize();
    fillQuad(world_, t, 0, 0, size.width, size.height, QuadUV(), Color4B(getDisplayedColor(), getDisplayedOpacity()));
    // The quad has no picture, so the white texture leaves the vertex colours as they are; a
    // renderer that is not a GLRenderer gets texture name 0.
    command_.init(getGlobalZOrder(), gl ? gl->whiteTexture()->glName() : 0,
                  GLRenderer::stockProgram(renderer, GLProgramCache::kPositionTextureColorNoMVP), nullptr, blend_,
                  world_, 4, kQuadIndices, 6);
    renderer.submit(command_);
}

}  // namespace engine
