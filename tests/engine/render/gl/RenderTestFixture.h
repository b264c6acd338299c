#pragma once
// A Director drawing through the GL renderer into the shared off-screen context (128 x 128
// pixels, one design unit per pixel), a fresh scene per test, and helpers for pixel checks and
// small generated pictures.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>

#include "engine/base/AutoreleasePool.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/render/GLRenderer.h"
#include "engine/render/Image.h"
#include "engine/render/ParticleConfig.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "tests/engine/render/gl/GLTestContext.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TempDir.h"

namespace test_support {

using namespace engine;

struct RGBA {
    uint8_t r, g, b, a;
};

// Test processes run side by side: each writes its files into a folder of its own, removed at exit.
inline std::string scratchDir() {
    static const test_support::TempDir dir;
    std::error_code ignored;
    std::filesystem::create_directories(dir.path(), ignored);  // again after a test removed it
    return dir.path();
}

inline void removeScratchDir() {
    std::error_code ignored;
    std::filesystem::remove_all(scratchDir(), ignored);
}

// Writes a w x h PNG whose pixel (x, y from the top) is f(x, y); returns its path.
inline std::string writePicture(const std::string& name, int w, int h, const std::function<RGBA(int, int)>& f) {
    std::vector<uint8_t> data(static_cast<size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            RGBA c = f(x, y);
            uint8_t* p = &data[(static_cast<size_t>(y) * w + x) * 4];
            p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
        }
    }
    std::string path = scratchDir() + name;
    Image(w, h, std::move(data)).savePNG(path);
    return path;
}

inline std::string writeText(const std::string& name, const std::string& text) {
    std::string path = scratchDir() + name;
    test_support::writeRaw(path, text);
    return path;
}

inline std::string solidPicture(const std::string& name, int w, int h, RGBA c) {
    return writePicture(name, w, h, [c](int, int) { return c; });
}

class RenderTest : public test_support::EngineTest {
protected:
    void SetUp() override {
        QV_REQUIRE_GL();
        context = sharedContext();
        auto gl = std::make_unique<GLRenderer>();
        renderer = gl.get();
        renderer->setTarget(context->framebuffer(), context->width(), context->height());
        renderer->setClearColor(0, 0, 0, 1);
        director()->setWindowSize(Size(static_cast<float>(context->width()), static_cast<float>(context->height())));
        director()->setDesignResolutionSize(static_cast<float>(context->width()), static_cast<float>(context->height()),
                                            ResolutionPolicy::NoBorder);
        director()->setRenderer(std::move(gl));
        scene = runScene();
    }
    void TearDown() override {
        EngineTest::TearDown();
        SpriteFrameCache::getInstance().removeAllSpriteFrames();
        TextureCache::getInstance().removeAllTextures();
        ParticleFileCache::getInstance().removeAllFiles();
        removeScratchDir();
    }
    // Steps one frame (dt) and reads it back.
    Image frame(float dt = 0) {
        Director::getInstance()->mainLoop(dt);
        return renderer->readFrame();
    }
    // The colour at design point (x, y), y up, as 0xRRGGBBAA.
    static uint32_t at(const Image& image, int x, int y) { return image.pixel(x, image.height() - 1 - y); }
    static uint8_t channel(uint32_t rgba, int index) { return static_cast<uint8_t>(rgba >> (24 - 8 * index)); }

    GLContext* context = nullptr;
    GLRenderer* renderer = nullptr;
    Scene* scene = nullptr;
};

// Colours compared with a tolerance per channel (blending rounds).
#define EXPECT_RGB_NEAR(actual, expected, tolerance)                                           \
    do {                                                                                       \
        uint32_t a_ = (actual), e_ = (expected);                                               \
        for (int c_ = 0; c_ < 3; ++c_) {                                                       \
            EXPECT_NEAR(static_cast<int>((a_ >> (24 - 8 * c_)) & 0xFF),                        \
                        static_cast<int>((e_ >> (24 - 8 * c_)) & 0xFF), (tolerance))           \
                << std::hex << "actual 0x" << a_ << " expected 0x" << e_ << " channel " << c_; \
        }                                                                                      \
    } while (0)

}  // namespace test_support
