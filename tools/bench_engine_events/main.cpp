// Cost of dispatching touches and custom events over many listeners.

#include "engine/base/AutoreleasePool.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerTouch.h"
#include "engine/core/EventTouch.h"
#include "engine/core/Scene.h"

#include <benchmark/benchmark.h>

namespace {

// A running scene with `count` nodes (some nested) that each listen one by one and claim
// nothing, so every touch visits every listener.
struct Stage {
    // Starts an empty scene first and adds the nodes while it is running. Every tenth node opens a
    // new panel, so 500 listeners sit under 50 panels; the extra nodes hang directly under the
    // scene and have no listener.
    explicit Stage(int count, int extraNodes = 0) {
        engine::Director* director = engine::Director::getInstance();
        scene = engine::Scene::create();
        director->runWithScene(scene);
        director->mainLoop(0.0f);
        engine::Node* panel = nullptr;
        for (int i = 0; i < count; ++i) {
            // True at i = 0, so panel is set before its first use below.
            if (i % 10 == 0) {
                panel = engine::Node::create();
                scene->addChild(panel, i % 3);
            }
            engine::Node* node = engine::Node::create();
            panel->addChild(node, i % 5 - 2);
            auto listener = engine::EventListenerTouchOneByOne::create();
            // The listener keeps the address of this Stage, so a Stage must not be copied or moved
            // while its listeners exist. Returning false leaves the touch unclaimed, which lets it
            // go on to the next listener.
            listener->onTouchBegan = [this](engine::Touch*, engine::Event*) {
                ++calls;
                return false;
            };
            engine::EventDispatcher::getInstance().addNodeListener(listener, node);
        }
        for (int i = 0; i < extraNodes; ++i) scene->addChild(engine::Node::create(), i % 7);
    }
    // The scene goes with the director, then the pool gives up the objects it still holds.
    // Listeners are removed last, so that none with a pointer to this Stage stays in the shared
    // dispatcher for the next benchmark.
    ~Stage() {
        engine::Director::destroyInstance();
        engine::AutoreleasePool::instance().drain();
        engine::EventDispatcher::getInstance().removeAllListeners();
    }
    // Not owned here; it must not be used once the destructor has destroyed the director.
    engine::Scene* scene = nullptr;
    long calls = 0;
};

void TouchOverListeners(benchmark::State& state) {
    Stage stage(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    engine::Touch touch(0, engine::Vec2(10.0f, 10.0f));
    for (auto _ : state) {
        engine::EventTouch began(engine::TouchPhase::Began, &touch);
        engine::EventDispatcher::getInstance().dispatch(began);
    }
    // The total is divided by the iterations: 1,000 touches over 500 listeners make 500,000 calls
    // and show as 500. A lower figure means that some listeners were not reached.
    state.counters["listeners_called"] =
        benchmark::Counter(static_cast<double>(stage.calls), benchmark::Counter::kAvgIterations);
}
// listeners, plain nodes without listeners
BENCHMARK(TouchOverListeners)->Args({500, 0})->Args({500, 2000})->Args({50, 0})->Unit(benchmark::kMicrosecond);

// The scene changes between touches, so the order is worked out afresh every time.
void TouchOverListenersInAChangingScene(benchmark::State& state) {
    Stage stage(static_cast<int>(state.range(0)));
    engine::Touch touch(0, engine::Vec2(10.0f, 10.0f));
    engine::Node* moving = stage.scene->getChildren().front();
    int z = 0;
    for (auto _ : state) {
        // Odd passes set -10 and even ones 10, so each pass really changes the order. Setting the
        // same value again might leave nothing to work out.
        moving->setLocalZOrder(++z % 2 == 0 ? 10 : -10);
        engine::EventTouch began(engine::TouchPhase::Began, &touch);
        engine::EventDispatcher::getInstance().dispatch(began);
    }
}
BENCHMARK(TouchOverListenersInAChangingScene)->Arg(500)->Unit(benchmark::kMicrosecond);

// These listeners belong to no node, so neither a Stage nor a running scene is needed. All share
// one event name, and each dispatch is meant to call every one.
void CustomEventOverListeners(benchmark::State& state) {
    engine::EventDispatcher& dispatcher = engine::EventDispatcher::getInstance();
    long calls = 0;
    for (int i = 0; i < state.range(0); ++i) {
        dispatcher.addCustomListener("UI_updateMaterial", [&calls](engine::EventCustom*) { ++calls; });
    }
    for (auto _ : state) dispatcher.dispatchCustom("UI_updateMaterial");
    benchmark::DoNotOptimize(calls);
    // The listeners hold a reference to the local calls, so they must go before this function
    // returns.
    dispatcher.removeAllListeners();
}
BENCHMARK(CustomEventOverListeners)->Arg(500)->Unit(benchmark::kMicrosecond);

}  // namespace
