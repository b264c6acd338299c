// One frame of 2,000 sprites from one sheet and 100 TrueType labels, drawn off-screen.
// VisitAndQueue: the CPU time of the visit and the filling of the render queue (nothing drawn).
// VisitQueueAndBatch: the same plus batching and the GL calls, up to glFinish (the rasteriser's
// time included, for comparison). Both report the draw calls of the frame.

#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <random>

#include "engine/base/AutoreleasePool.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/render/GLContext.h"
#include "engine/render/GLRenderer.h"
#include "engine/render/Image.h"
#include "engine/render/Label.h"
#include "engine/render/OffscreenView.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "tools/benchmain/BenchmarkRun.h"

namespace {

constexpr const char* kFont = "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf";

// The view owns the renderer that the benchmarks draw with. The scene is a raw pointer backed by
// one retain, which main releases.
struct Frame {
    std::unique_ptr<engine::OffscreenView> view;
    engine::Scene* scene = nullptr;
};

// Builds the scene on the first call and hands the same one to both benchmarks and to main.
// Without a GL context it returns early with view and scene both null, so callers test one of them
// before use.
Frame& frameScene() {
    static Frame frame = [] {
        Frame f;
        f.view = engine::OffscreenView::create(1280, 720);
        if (!f.view) return f;
        engine::Director* director = engine::Director::getInstance();
        director->setWindowSize(engine::Size(1280, 720));
        director->setDesignResolutionSize(1280, 720, engine::ResolutionPolicy::NoBorder);
        // A 256 x 256 sheet of sixteen 64 x 64 frames.
        std::vector<uint8_t> pixels(256 * 256 * 4);
        // Each pixel takes four bytes, so p is the pixel index: its column goes into red and its
        // row into green. Pixel 300 is column 44 of row 1. Both stay within 0 to 255 because the
        // sheet is 256 wide and high.
        for (size_t i = 0; i < pixels.size(); i += 4) {
            size_t p = i / 4;
            pixels[i] = static_cast<uint8_t>(p % 256);
            pixels[i + 1] = static_cast<uint8_t>(p / 256);
            pixels[i + 2] = 128;
            pixels[i + 3] = 255;
        }
        engine::Texture2D* sheet =
            engine::TextureCache::getInstance().addImage(engine::Image(256, 256, pixels), "sheet");
        for (int k = 0; k < 16; ++k) {
            // Frames run row by row, four to a row: k = 6 gives column 2 and row 1, the rectangle
            // at (128, 64).
            engine::SpriteFrameCache::getInstance().addSpriteFrame(
                engine::SpriteFrame::createWithTexture(sheet, engine::Rect(k % 4 * 64.0f, k / 4 * 64.0f, 64, 64)),
                "frame" + std::to_string(k));
        }
        f.scene = engine::Scene::create();
        // A reference of the frame's own, so that the pointer stays valid until main gives it up,
        // whatever the director does with the scene.
        f.scene->retain();
        // The fixed seed gives the same layout on every run of a build, which keeps timings
        // comparable.
        std::mt19937 random(7);
        std::uniform_real_distribution<float> x(0, 1280), y(0, 720), angle(0, 360);
        engine::Node* sprites = engine::Node::create();
        engine::Node* labels = engine::Node::create();
        f.scene->addChild(sprites);
        f.scene->addChild(labels);
        for (int i = 0; i < 2000; ++i) {
            // The sixteen frames take turns, 125 sprites each. All come from one texture, so
            // neighbouring sprites never differ in texture.
            engine::Sprite* s = engine::Sprite::createWithSpriteFrameName("frame" + std::to_string(i % 16));
            s->setPosition(x(random), y(random));
            s->setRotation(angle(random));
            s->setScale(0.5f);
            sprites->addChild(s);
        }
        for (int i = 0; i < 100; ++i) {
            engine::Label* l = engine::Label::createWithTTF("Label " + std::to_string(i), kFont, 20);
            l->setPosition(x(random), y(random));
            labels->addChild(l);
        }
        director->runWithScene(f.scene);
        director->mainLoop(0);  // enters the scene and fills the glyph atlas
        return f;
    }();
    return frame;
}

void VisitAndQueue(benchmark::State& state) {
    Frame& f = frameScene();
    if (!f.view) {
        state.SkipWithError("no off-screen GL context");
        return;
    }
    engine::GLRenderer& renderer = f.view->renderer();
    size_t commands = 0;
    for (auto _ : state) {
        // Emptied before each visit, so the queue does not grow from one iteration to the next and
        // the count is that of a single frame.
        renderer.discardQueue();
        // The dirty flag makes every node recompute its transform, as in a frame where all moved.
        f.scene->visit(renderer, engine::AffineTransform::identity(), engine::kVisitTransformDirty);
        commands = renderer.queuedCommands();
        benchmark::DoNotOptimize(commands);
    }
    // The last iteration leaves its commands queued. They are dropped here because the other
    // benchmark uses the same renderer.
    renderer.discardQueue();
    state.counters["commands"] = static_cast<double>(commands);
}

void VisitQueueAndBatch(benchmark::State& state) {
    Frame& f = frameScene();
    if (!f.view) {
        state.SkipWithError("no off-screen GL context");
        return;
    }
    engine::GLRenderer& renderer = f.view->renderer();
    for (auto _ : state) {
        renderer.beginFrame();
        f.scene->visit(renderer, engine::AffineTransform::identity(), engine::kVisitTransformDirty);
        renderer.endFrame();
        // GL calls may return before their work is done. Waiting here keeps one frame's work from
        // running into the next iteration's time.
        glFinish();
    }
    // Read after the loop, so these are the figures of the last frame; the scene does not change
    // between frames.
    state.counters["draw_calls"] = renderer.stats().drawCalls;
    state.counters["vertices"] = renderer.stats().vertices;
}

BENCHMARK(VisitAndQueue)->Unit(benchmark::kMicrosecond);
BENCHMARK(VisitQueueAndBatch)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return cli::runBenchmarks(argc, argv, [] {
        benchmark::RunSpecifiedBenchmarks();
        // The frame is a static and would otherwise live until process exit, so it is taken apart
        // here by hand. The order matters: the scene reference, the director and the pooled
        // objects go first, while the view still exists, and the view goes last. If no benchmark
        // has run, this call builds the frame first.
        Frame& f = frameScene();
        // Null when no off-screen context could be made.
        if (f.scene) f.scene->release();
        engine::Director::destroyInstance();
        engine::AutoreleasePool::instance().drain();
        f.view.reset();
    });
}
