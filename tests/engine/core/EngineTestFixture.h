#pragma once
// A fresh Director for every test, torn down afterwards (leaks show under the asan preset).

#include <gtest/gtest.h>

#include "engine/base/AutoreleasePool.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"

namespace enginetest {

class EngineTest : public ::testing::Test {
 protected:
  void TearDown() override {
    engine::Director::destroyInstance();
    engine::AutoreleasePool::instance().drain();
  }
  engine::Director* director() { return engine::Director::getInstance(); }
  // Runs a new scene and steps one frame so that it is entered.
  engine::Scene* runScene() {
    engine::Scene* scene = engine::Scene::create();
    director()->runWithScene(scene);
    director()->mainLoop(0.0f);
    return scene;
  }
  void frames(int count, float dt) {
    for (int i = 0; i < count; ++i) director()->mainLoop(dt);
  }
};

}  // namespace enginetest
