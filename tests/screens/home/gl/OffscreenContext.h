#pragma once
// The one off-screen context and the linked shader programs that every draw test of this folder
// shares: programs made in one context draw nothing in another.

#include <memory>

#include "base/ShaderProgramManager.h"
#include "engine/render/GLContext.h"

namespace home_gl {

constexpr int WIDTH = 1280;
constexpr int HEIGHT = 720;

// Made current; null without an off-screen context.
inline engine::GLContext* offscreenContext() {
    static std::unique_ptr<engine::GLContext> context = engine::GLContext::createOffscreen(WIDTH, HEIGHT);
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

}  // namespace home_gl
