#pragma once
// What the draw tests of the screens share: one off-screen context per process with the game's
// programs linked in it (programs made in one context draw nothing in another), and pixels read
// back at world points.

#include <cstdint>
#include <cstdlib>
#include <memory>

#include "base/ShaderProgramManager.h"
#include "engine/base/Vec2.h"
#include "engine/core/Director.h"
#include "engine/core/Node.h"
#include "engine/render/GLContext.h"
#include "engine/render/GLRenderer.h"
#include "engine/render/Image.h"

namespace test_support {

constexpr int SCREEN_WIDTH = 1280;
constexpr int SCREEN_HEIGHT = 720;

// Made current; null without an off-screen context.
inline engine::GLContext* offscreenContext() {
    static std::unique_ptr<engine::GLContext> context = engine::GLContext::createOffscreen(SCREEN_WIDTH, SCREEN_HEIGHT);
    if (context) context->makeCurrent();
    return context.get();
}

// The game's programs from the package, linked once in that context (the package directory must
// be set).
inline void linkGameShaders() {
    static bool linked = false;
    if (linked) return;
    ShaderProgramManager::getInstance()->initShader();
    ShaderProgramManager::getInstance()->link();
    linked = true;
}

// The director draws into the context from now on, one design unit a pixel, on black; its
// renderer, which the director owns.
inline engine::GLRenderer* drawIntoContext(engine::GLContext& context) {
    auto gl = std::make_unique<engine::GLRenderer>();
    engine::GLRenderer* renderer = gl.get();
    renderer->setTarget(context.framebuffer(), context.width(), context.height());
    renderer->setClearColor(0, 0, 0, 1);
    engine::Director* director = engine::Director::getInstance();
    director->setWindowSize(engine::Size(static_cast<float>(context.width()), static_cast<float>(context.height())));
    director->setDesignResolutionSize(context.width(), context.height(), engine::ResolutionPolicy::NoBorder);
    director->setRenderer(std::move(gl));
    return renderer;
}

inline int channel(uint32_t rgba, int index) { return static_cast<int>((rgba >> (24 - 8 * index)) & 0xFF); }

// The summed difference of the colour channels.
inline int distance(uint32_t a, uint32_t b) {
    return std::abs(channel(a, 0) - channel(b, 0)) + std::abs(channel(a, 1) - channel(b, 1)) +
           std::abs(channel(a, 2) - channel(b, 2));
}

// The pixel of a frame read back (rows from the top) at a world point (y up).
inline uint32_t at(const engine::Image& image, engine::Vec2 p) {
    return image.pixel(static_cast<int>(p.x), image.height() - 1 - static_cast<int>(p.y));
}

// The middle of the node's box, in world space.
inline engine::Vec2 worldCentre(engine::Node* node) {
    const engine::Size& s = node->getContentSize();
    return node->convertToWorldSpace(engine::Vec2(s.width / 2, s.height / 2));
}

}  // namespace test_support
