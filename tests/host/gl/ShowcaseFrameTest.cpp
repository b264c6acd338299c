// The showcase drawn off-screen on the generated package: every page draws a full frame and
// nothing on the way logs an error.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/RecordingAudioEngine.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/core/ApplicationRunner.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/io/FileUtils.h"
#include "engine/render/GLContext.h"
#include "engine/render/GLRenderer.h"
#include "engine/render/Image.h"
#include "host/ShowcaseApplication.h"

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;

// One context for every page: the skeleton data cache keeps its textures across runs.
engine::GLContext* sharedContext() {
    // Created on the first call only. A failed creation is kept as null too, so later calls return
    // null without trying again.
    static std::unique_ptr<engine::GLContext> context = engine::GLContext::createOffscreen(kWidth, kHeight);
    if (context) context->makeCurrent();
    return context.get();
}

struct PageFrame {
    engine::Image frame;
    std::vector<std::string> errors;
};

PageFrame drawPage(int page, long frames) {
    PageFrame result;
    // The sink writes into the local result, so it has to be taken out before this function
    // returns.
    engine::setLogSink([&result](engine::LogLevel level, const std::string& message) {
        if (level >= engine::LogLevel::Error) result.errors.push_back(message);
    });
    engine::installRecordingAudioEngine();
    engine::FileUtils::getInstance().setPackageDirectory(QV_PACKAGE_DIR);
    engine::GLContext* context = sharedContext();
    {
        auto renderer = std::make_unique<engine::GLRenderer>();
        // The director takes ownership of the renderer below; this plain pointer stays for setting
        // the target and for reading the frame back.
        engine::GLRenderer* gl = renderer.get();
        gl->setTarget(context->framebuffer(), kWidth, kHeight);
        gl->setFollowDirector(true);
        engine::Director::getInstance()->setRenderer(std::move(renderer));
        host::ShowcaseApplication showcase({-1.0f, page});
        // The clock is simulated: a requested wait of s seconds moves it forward by s instead of
        // sleeping, and a wait of zero or less leaves it alone.
        double now = 0.0;
        engine::ApplicationRunner runner(
            showcase, [&] { return now; },
            [&](double s) {
                if (s > 0) now += s;
            });
        EXPECT_TRUE(runner.launch(engine::Size(kWidth, kHeight)));
        EXPECT_EQ(runner.run(frames), frames);
        EXPECT_EQ(showcase.shownPage(), page);
        // The picture has to be read before the director, which owns the renderer, is destroyed.
        result.frame = gl->readFrame();
        engine::Director::destroyInstance();
    }
    // The pool, the listeners and the file settings are shared by the whole process, so they are
    // cleared before the next page. The log sink goes last, so errors logged during this clean-up
    // still count against the page.
    engine::AutoreleasePool::instance().drain();
    engine::EventDispatcher::getInstance().removeAllListeners();
    engine::FileUtils::getInstance().reset();
    engine::setLogSink(nullptr);
    return result;
}

TEST(ShowcaseFrame, EveryPageDrawsAFullFrameWithoutLoggingAnError) {
    if (!sharedContext()) {
        // Without a context the test fails, unless the variable is exactly "1"; a machine without
        // GL has to ask for the skip.
        const char* allow = std::getenv("QV_SKIP_GL");
        if (allow && std::string(allow) == "1") GTEST_SKIP() << "no GL context";
        FAIL() << "no off-screen GL context";
    }
    for (int page = 1; page <= host::ShowcaseApplication::kPageCount; ++page) {
        SCOPED_TRACE("page " + std::to_string(page));
        const PageFrame drawn = drawPage(page, 20);
        // Failures are added without stopping, so one run lists each error of the page.
        for (const std::string& error : drawn.errors) ADD_FAILURE() << "logged: " << error;
        ASSERT_EQ(drawn.frame.width(), kWidth);
        ASSERT_EQ(drawn.frame.height(), kHeight);
        std::set<uint32_t> colours;
        // Every third pixel both ways is enough: 240 rows of 427 samples, 102480 in all.
        for (int y = 0; y < kHeight; y += 3) {
            for (int x = 0; x < kWidth; x += 3) colours.insert(drawn.frame.pixel(x, y));
        }
        // Pictures, labels and panels: far more than a cleared frame's single colour.
        EXPECT_GT(colours.size(), 200u);
        // The header band spans the top whatever the page.
        EXPECT_EQ(drawn.frame.pixel(600, 8), 0x283056FFu);
    }
}

}  // namespace
