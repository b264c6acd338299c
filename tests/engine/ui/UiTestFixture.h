#pragma once
// A fresh Director and a running scene for every test; fingers to touch it with.

#include "engine/core/TouchTracker.h"
#include "tests/support/EngineTest.h"

namespace test_support {

class UiTest : public test_support::EngineTest {
protected:
    void SetUp() override { scene = runScene(); }

    engine::Scene* scene = nullptr;
    engine::TouchTracker fingers;
};

}  // namespace test_support
