#pragma once
// The progression screens on the real scenes: the package's configuration and a fresh document,
// the area's screens registered, taps by node name.

#include <string>

#include "document/GameDataMgr.h"
#include "engine/core/Node.h"
#include "engine/core/TouchTracker.h"
#include "managers/StringManager.h"
#include "scenes/SceneFactory.h"
#include "screens/progression/ProgressionScreens.h"
#include "tests/scenes/SceneTestKit.h"

namespace progression_test {

class ProgressionTest : public scenes_test::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        // The label factories read the texts through the string manager.
        StringManager::getInstance()->init();
        ProgressionScreens::registerAll();
        builder = createGameScene;
    }
    void TearDown() override {
        ProgressionScreens::unregisterAll();
        SceneTest::TearDown();
    }

    // The first node of the name under the root, depth first; null when none.
    static engine::Node* find(engine::Node* root, const std::string& name) {
        if (root == nullptr) return nullptr;
        if (root->getName() == name) return root;
        for (engine::Node* child : root->getChildren())
            if (engine::Node* found = find(child, name)) return found;
        return nullptr;
    }
    engine::Node* find(const std::string& name) const { return find(director()->getRunningScene(), name); }
    static void setMaterial(int id, int count) {
        GameDataMgr* data = GameDataMgr::getInst(0);
        data->updateMaterial(id, count - data->getMaterial(id), 0);
    }
    // A tap at the node's centre, then a frame.
    void tapNode(engine::Node* node) {
        ASSERT_NE(node, nullptr);
        const engine::Size& s = node->getContentSize();
        touches.tap(node->convertToWorldSpace(engine::Vec2(s.width / 2, s.height / 2)));
        frames(1);
    }
    void tap(const std::string& name) { tapNode(find(name)); }

    engine::TouchTracker touches;
};

}  // namespace progression_test
