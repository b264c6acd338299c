#pragma once
// The campaign screens on the package's configuration and a new local document, hosted in a
// plain running scene; touches are handed to the screens as the dispatcher would.

#include <gtest/gtest.h>

#include <vector>

#include "document/GameDataMgr.h"
#include "document/MissionStageSaver.h"
#include "engine/core/Layer.h"
#include "engine/core/Touch.h"
#include "scenes/BaseScene.h"
#include "tests/scenes/SceneTestKit.h"

namespace campaign_test {

class CampaignMapTest : public scenes_test::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        go(SceneManager::HOME);
    }

    // The node in the running scene's UI layer at the origin.
    template <class T>
    T* host(T* node) {
        EXPECT_NE(node, nullptr);
        if (node == nullptr) return nullptr;
        scenes()->getCurrentScene()->getUILayer()->addChild(node);
        node->setPosition(0, 0);
        return node;
    }

    static MissionStageSaver* missions() { return GameDataMgr::getInst(0)->getMissionSaver(); }

    std::vector<engine::Touch*> list(std::initializer_list<engine::Touch*> touches) { return touches; }
};

}  // namespace campaign_test
