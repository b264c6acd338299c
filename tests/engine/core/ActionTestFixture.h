#pragma once
// A running scene with one node to act on; frames are stepped with exact binary fractions.

#include "engine/core/Node.h"
#include "tests/support/EngineTest.h"

namespace test_support {

class ActionTest : public test_support::EngineTest {
protected:
    void SetUp() override {
        scene = runScene();
        node = engine::Node::create();
        scene->addChild(node);
    }
    engine::Scene* scene = nullptr;
    engine::Node* node = nullptr;
};

}  // namespace test_support
