#pragma once
// The scene world with the campaign screens registered, a corrected server clock, and helpers to
// find nodes by name and to tap them as a player does.

#include <string>

#include "base/util/TextSource.h"
#include "document/MissionStageSaver.h"
#include "engine/core/Layer.h"
#include "engine/core/TouchTracker.h"
#include "screens/campaign/CampaignScreens.h"
#include "tests/scenes/SceneTestKit.h"
#include "tests/support/TestClocks.h"
#include "ui/RedDotMgr.h"

namespace campaign_test {

class CampaignTest : public scenes_test::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        // Labels made by text id read the string table, as in the game.
        StringManager::getInstance()->init();
        CampaignScreens::registerAll();
    }
    void TearDown() override {
        CampaignScreens::unregisterAll();
        RedDotMgr::getInstance()->reset();
        TextSource::setLanguageProvider(nullptr);
        TextSource::setTextProvider(nullptr);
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
    engine::Node* findInScene(const std::string& name) const { return find(director()->getRunningScene(), name); }
    static engine::Vec2 centreOf(engine::Node* node) {
        const engine::Size size = node->getContentSize();
        return node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
    }
    static void tap(const engine::Vec2& at) {
        engine::TouchTracker tracker;
        tracker.began({{1, at}});
        tracker.ended({{1, at}});
    }
    // Taps the named node's centre; false when there is none.
    bool tapNode(const std::string& name) {
        engine::Node* node = findInScene(name);
        if (node == nullptr) return false;
        tap(centreOf(node));
        return true;
    }
    static MissionStageSaver* missions() { return GameDataMgr::getInst(0)->getMissionSaver(); }
    static void setMaterial(int id, int amount) {
        GameDataMgr* data = GameDataMgr::getInst(0);
        data->updateMaterial(id, amount - data->getMaterial(id), 0);
    }

    test_support::TestServerClock serverClock{1'700'000'000};
};

}  // namespace campaign_test
