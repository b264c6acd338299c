#pragma once
// A fresh Director for every test, torn down afterwards with every event listener (leaks show
// under the asan preset).

#include <gtest/gtest.h>

#include "engine/base/AutoreleasePool.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/Scene.h"

namespace test_support {

class EngineTest : public ::testing::Test {
protected:
    void TearDown() override {
        engine::EventDispatcher::getInstance().removeAllListeners();
        engine::Director::destroyInstance();
        engine::AutoreleasePool::instance().drain();
    }
    static engine::Director* director() { return engine::Director::getInstance(); }
    // Runs a new scene and steps one frame so that it is entered.
    static engine::Scene* runScene() {
        engine::Scene* scene = engine::Scene::create();
        director()->runWithScene(scene);
        director()->mainLoop(0.0f);
        return scene;
    }
    static void frames(int count, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < count; ++i) director()->mainLoop(dt);
    }
};

}  // namespace test_support
