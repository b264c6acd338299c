#pragma once
// The scene world of the scene tests, with the home area's screens registered and small helpers
// to find nodes by name and to touch them.

#include <string>

#include "engine/core/TouchTracker.h"
#include "screens/home/HomeScreens.h"
#include "tests/scenes/SceneTestKit.h"
#include "ui/RedDotMgr.h"

namespace home_test {

class HomeTest : public scenes_test::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        HomeScreens::registerAll();
    }
    void TearDown() override {
        HomeScreens::unregisterAll();
        RedDotMgr::getInstance()->reset();
        SceneTest::TearDown();
    }

    // The first node of the name under the root, depth first; null when none.
    static engine::Node* find(engine::Node* root, const std::string& name) {
        if (root == nullptr) return nullptr;
        if (root->getName() == name) return root;
        for (engine::Node* child : root->getChildren()) {
            if (engine::Node* found = find(child, name)) return found;
        }
        return nullptr;
    }

    // One finger from a world point to another, through the touch tracker.
    static void touch(const engine::Vec2& from, const engine::Vec2& to, int id = 1) {
        engine::TouchTracker tracker;
        tracker.began({{id, from}});
        tracker.moved({{id, to}});
        tracker.ended({{id, to}});
    }
    static void tap(const engine::Vec2& at) { touch(at, at); }
    static engine::Vec2 centreOf(engine::Node* node) {
        const engine::Size size = node->getContentSize();
        return node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
    }
};

}  // namespace home_test
