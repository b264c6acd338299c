#pragma once
// A fresh Director and a running scene for every test; fingers to touch it with.

#include <gtest/gtest.h>

#include "engine/base/AutoreleasePool.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/Scene.h"
#include "engine/core/TouchTracker.h"

namespace uitest {

class UiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    scene = engine::Scene::create();
    director()->runWithScene(scene);
    director()->mainLoop(0.0f);
  }
  void TearDown() override {
    engine::Director::destroyInstance();
    engine::EventDispatcher::getInstance().removeAllListeners();
    engine::AutoreleasePool::instance().drain();
  }
  static engine::Director* director() { return engine::Director::getInstance(); }
  void frames(int count, float dt = 1.0f / 60.0f) {
    for (int i = 0; i < count; ++i) director()->mainLoop(dt);
  }

  engine::Scene* scene = nullptr;
  engine::TouchTracker fingers;
};

}  // namespace uitest
