/*
 * Gives tests a fixture whose setup makes the shared context current and points the file singleton
 * at a directory named after the process id. Its teardown empties the engine's singletons and
 * deletes that directory, so a test starts without the cached textures, frames and files of the
 * one before. The write helpers return the relative path, which a test can hand straight to the
 * code it exercises.
 */
#pragma once
// One off-screen GL context for the tests of this executable, and a fresh package directory per
// test for the pictures and sheets they write.

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/AutoreleasePool.h"
#include "engine/core/Director.h"
#include "engine/io/FileUtils.h"
#include "engine/render/GLContext.h"
#include "engine/render/Image.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"

namespace test_support {

// Creation is tried once per process: a null result is kept in the static and not retried. The
// context is made current again on each call.
inline engine::GLContext* sharedContext() {
    static std::unique_ptr<engine::GLContext> context = engine::GLContext::createOffscreen(32, 32);
    if (context) context->makeCurrent();
    return context.get();
}

// A machine without an off-screen context fails, unless QV_SKIP_GL=1 allows skipping.
#define BASEGL_REQUIRE_GL()                                                  \
    do {                                                                     \
        if (!::test_support::sharedContext()) {                              \
            const char* allow = std::getenv("QV_SKIP_GL");                   \
            if (allow && std::string(allow) == "1") GTEST_SKIP() << "no GL"; \
            FAIL() << "no off-screen GL context";                            \
        }                                                                    \
    } while (0)

class PackageTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Both outcomes of the macro return from SetUp, so without a context no directory is
        // created and the file singleton is not redirected.
        BASEGL_REQUIRE_GL();
        package = ::testing::TempDir() + "qv_base_gl_" + std::to_string(::getpid()) + "/";
        std::filesystem::create_directories(package);
        engine::FileUtils::getInstance().setPackageDirectory(package);
    }
    void TearDown() override {
        // The director and the autorelease pool let go of their objects before the caches are
        // emptied.
        engine::Director::destroyInstance();
        engine::AutoreleasePool::instance().drain();
        engine::SpriteFrameCache::getInstance().removeAllSpriteFrames();
        engine::TextureCache::getInstance().removeAllTextures();
        engine::FileUtils::getInstance().reset();
        // With an error code, remove_all reports a failure there instead of throwing out of
        // TearDown.
        std::error_code ignored;
        std::filesystem::remove_all(package, ignored);
    }
    // Writes a file under the package directory (folders created) and returns its relative path.
    std::string writeFile(const std::string& relative, const std::string& bytes) {
        const std::filesystem::path full = std::filesystem::path(package) / relative;
        std::filesystem::create_directories(full.parent_path());
        // The temporary stream closes at the end of this statement, so the bytes are on disk
        // before the path is returned.
        std::ofstream(full, std::ios::binary) << bytes;
        return relative;
    }
    std::string writePicture(const std::string& relative, int width, int height) {
        // Four bytes per pixel, all 255: opaque white. The cast makes the product a size_t.
        std::vector<uint8_t> pixels(static_cast<size_t>(width) * height * 4, 255);
        return writeFile(relative, engine::Image(width, height, std::move(pixels)).encodePNG());
    }

    std::string package;
};

}  // namespace test_support
