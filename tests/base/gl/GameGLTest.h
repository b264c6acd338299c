/*
 * Base for tests that draw: each test gets a new Director, renderer and scene, while the context
 * and the linked programs last for the whole process. SetUp fills in the three pointers that tests
 * use, and TearDown clears the singletons again so that no state reaches the next test. A test
 * changes the scene, calls frame to step and read back, and examines the image with the pixel
 * helpers.
 */
#pragma once
// A Director drawing into one shared off-screen context (128 x 128 pixels, one design unit per
// pixel) with the generated package as the package directory and the game's shader programs
// linked; a fresh scene per test; pixel helpers.

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

#include "base/ShaderProgramManager.h"
#include "base/util/TextSource.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/io/FileUtils.h"
#include "engine/render/GLContext.h"
#include "engine/render/GLRenderer.h"
#include "engine/render/Image.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"

namespace test_support {

// The context is created on the first call and kept. A failed creation is kept as null too and is
// not tried again.
inline engine::GLContext* sharedContext() {
    static std::unique_ptr<engine::GLContext> context = engine::GLContext::createOffscreen(128, 128);
    if (context) context->makeCurrent();
    return context.get();
}

// A texture of w x h pixels made by f(x, y from the top) -> 0xRRGGBBAA.
inline engine::Texture2D* makeTexture(const std::string& key, int w, int h,
                                      const std::function<uint32_t(int, int)>& f) {
    std::vector<uint8_t> data(static_cast<size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            uint32_t c = f(x, y);
            uint8_t* p = &data[(static_cast<size_t>(y) * w + x) * 4];
            p[0] = static_cast<uint8_t>(c >> 24), p[1] = static_cast<uint8_t>(c >> 16);
            p[2] = static_cast<uint8_t>(c >> 8), p[3] = static_cast<uint8_t>(c);
        }
    }
    // TearDown empties the cache, so tests can use one key, such as "grey", for different pixels.
    return engine::TextureCache::getInstance().addImage(engine::Image(w, h, std::move(data)), key);
}

inline engine::Texture2D* solidTexture(const std::string& key, int w, int h, uint32_t rgba) {
    return makeTexture(key, w, h, [rgba](int, int) { return rgba; });
}

// Index 0 is red and 3 is alpha: channel(0x3C3C3CFF, 0) shifts by 24 and gives 60.
inline int channel(uint32_t rgba, int index) { return static_cast<int>((rgba >> (24 - 8 * index)) & 0xFF); }

class GameGLTest : public ::testing::Test {
protected:
    void SetUp() override {
        context = sharedContext();
        if (!context) {
            const char* allow = std::getenv("QV_SKIP_GL");
            // Skipping has to be asked for; otherwise a missing context fails the test. Either way
            // SetUp ends here with scene still null, so derived fixtures must check before they go
            // on.
            if (allow && std::string(allow) == "1") GTEST_SKIP() << "no GL context";
            FAIL() << "no off-screen GL context";
        }
        engine::FileUtils::getInstance().setPackageDirectory(QV_PACKAGE_DIR);
        // The programs belong to the shared context, which outlives the single test, so linking
        // once is enough.
        static bool linked = false;
        if (!linked) {
            ShaderProgramManager::getInstance()->initShader();
            ShaderProgramManager::getInstance()->link();
            linked = true;
        }
        TextSource::setLanguageProvider(nullptr);
        TextSource::setTextProvider(nullptr);
        auto gl = std::make_unique<engine::GLRenderer>();
        // Ownership moves to the Director below; this plain pointer stays for readFrame and is
        // valid only until the Director lets the renderer go.
        renderer = gl.get();
        renderer->setTarget(context->framebuffer(), context->width(), context->height());
        renderer->setClearColor(0, 0, 0, 1);
        engine::Director* director = engine::Director::getInstance();
        const engine::Size size(static_cast<float>(context->width()), static_cast<float>(context->height()));
        director->setWindowSize(size);
        director->setDesignResolutionSize(size.width, size.height, engine::ResolutionPolicy::NoBorder);
        director->setRenderer(std::move(gl));
        // Row 0 of the image is the top, so in a 128-high image y = 0 reads row 127.
        scene = engine::Scene::create();
        director->runWithScene(scene);
        director->mainLoop(0);
    }

    void TearDown() override {
        // The order matters: the Director and autoreleased objects go first, and the caches
        // holding the frames and textures they draw with are emptied after them.
        engine::Director::destroyInstance();
        engine::AutoreleasePool::instance().drain();
        engine::SpriteFrameCache::getInstance().removeAllSpriteFrames();
        engine::TextureCache::getInstance().removeAllTextures();
        TextSource::setLanguageProvider(nullptr);
        TextSource::setTextProvider(nullptr);
        engine::FileUtils::getInstance().reset();
    }

    // Steps one frame and reads it back.
    engine::Image frame(float dt = 0) {
        engine::Director::getInstance()->mainLoop(dt);
        return renderer->readFrame();
    }
    // The colour at design point (x, y), y up, as 0xRRGGBBAA.
    static uint32_t at(const engine::Image& image, int x, int y) { return image.pixel(x, image.height() - 1 - y); }

    static void setLanguage(int language) {
        // Stays in force until changed or until TearDown clears it, so one test can switch
        // languages between calls.
        TextSource::setLanguageProvider([language] { return language; });
    }

    engine::GLContext* context = nullptr;
    engine::GLRenderer* renderer = nullptr;
    engine::Scene* scene = nullptr;
};

}  // namespace test_support
