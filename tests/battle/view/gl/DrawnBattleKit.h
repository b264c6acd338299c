#pragma once
// A battle view fixture that draws: an off-screen context per size for the executable, and a GL
// renderer on black that draws the Director's frames into it.

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "engine/core/Director.h"
#include "engine/render/GLContext.h"
#include "engine/render/GLRenderer.h"
#include "engine/render/Image.h"

namespace test_support {

// The context of that size, made current; null without GL.
inline engine::GLContext* offscreenContext(int width, int height) {
    static std::map<std::pair<int, int>, std::unique_ptr<engine::GLContext>> contexts;
    auto [it, added] = contexts.try_emplace({width, height});
    if (added) it->second = engine::GLContext::createOffscreen(width, height);
    if (it->second) it->second->makeCurrent();
    return it->second.get();
}

template <class Fixture>
class DrawnBattleTest : public Fixture {
protected:
    // Without a context the test fails, unless QV_SKIP_GL=1 allows skipping it.
    void openContext(int width, int height) {
        context_ = offscreenContext(width, height);
        if (context_) return;
        const char* allow = std::getenv("QV_SKIP_GL");
        if (allow && std::string(allow) == "1") GTEST_SKIP() << "no GL context";
        FAIL() << "no off-screen GL context";
    }
    void installRenderer() {
        auto gl = std::make_unique<engine::GLRenderer>();
        renderer_ = gl.get();
        renderer_->setTarget(context_->framebuffer(), context_->width(), context_->height());
        renderer_->setClearColor(0, 0, 0, 1);
        renderer_->setFollowDirector(true);
        engine::Director::getInstance()->setRenderer(std::move(gl));
    }
    // Steps one frame and reads it back.
    engine::Image frame(float dt = Fixture::STEP) {
        engine::Director::getInstance()->mainLoop(dt);
        return renderer_->readFrame();
    }

    engine::GLContext* context_ = nullptr;
    engine::GLRenderer* renderer_ = nullptr;
};

}  // namespace test_support
