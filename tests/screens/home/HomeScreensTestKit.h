#pragma once
// The world of the home screens' tests: the package's configuration, texts and pictures, a new
// document, a corrected server clock, the scene manager building the game's scenes, and a
// recording popup factory; with helpers to find a control by its name and tap it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "document/GameDataMgr.h"
#include "document/MissionStageSaver.h"
#include "engine/core/MenuItem.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "managers/StringManager.h"
#include "scenes/BaseScene.h"
#include "scenes/SceneFactory.h"
#include "scenes/SceneManager.h"
#include "screens/home/HomeScreens.h"
#include "tests/scenes/SceneTestKit.h"
#include "tests/support/TestClocks.h"
#include "ui/PopupBase.h"
#include "ui/PopupMgr.h"
#include "ui/RedDotMgr.h"
#include "ui/UiServices.h"

namespace home_test {

// Counts the popups the kit asks for; makes none.
class RecordingPopups : public ScreenPopupFactory {
public:
    PopupBase* createRechargePopup() override {
        ++recharge;
        return nullptr;
    }
    PopupBase* createDailySignPopup() override { return nullptr; }
    PopupBase* createGameEventPopup(int) override { return nullptr; }
    int recharge = 0;
};

// The first node of the name under the root, depth first; null when none.
inline engine::Node* findNode(engine::Node* root, const std::string& name) {
    if (root == nullptr) return nullptr;
    if (root->getName() == name) return root;
    for (engine::Node* child : root->getChildren())
        if (engine::Node* found = findNode(child, name)) return found;
    return nullptr;
}

// Every node of the name under the root.
inline void findNodes(engine::Node* root, const std::string& name, std::vector<engine::Node*>& out) {
    if (root == nullptr) return;
    if (root->getName() == name) out.push_back(root);
    for (engine::Node* child : root->getChildren()) findNodes(child, name, out);
}

class ScreenTest : public scenes_test::SceneTest {
protected:
    // 2023-11-14 22:13:20 UTC.
    static constexpr int64_t NOW = 1'700'000'000;

    void SetUp() override {
        SceneTest::SetUp();
        // The labels read their texts through it, as after the game's start.
        StringManager::getInstance()->init();
        HomeScreens::registerAll();
        UiServices::setPopupFactory(&popups);
        builder = createGameScene;
        setStage(5);
    }
    void TearDown() override {
        RedDotMgr::getInstance()->reset();
        // The scene exits while its pages are still registered.
        SceneTest::TearDown();
        UiServices::setPopupFactory(nullptr);
        HomeScreens::unregisterAll();
    }

    static void setStage(int stage) { GameDataMgr::getInst(0)->getMissionSaver()->setDifficultStageId(0, stage); }
    static BaseScene* scene() { return SceneManager::getInstance()->getCurrentScene(); }
    // Taps the enabled, shown menu item of the name under the root; false when there is none.
    static bool tap(engine::Node* root, const std::string& name) {
        auto* item = dynamic_cast<engine::MenuItem*>(findNode(root, name));
        if (item == nullptr || !item->isEnabled() || !item->isVisible()) return false;
        item->activate();
        return true;
    }
    // Shows the popup on the running scene, as the popup queue does.
    void open(PopupBase* popup) {
        ASSERT_NE(popup, nullptr);
        PopupMgr::getInstance()->addPopup(popup, false);
        frames(20);
    }
    static int material(int id) { return GameDataMgr::getInst(0)->getMaterial(id); }
    static void setMaterial(int id, int count) {
        GameDataMgr::getInst(0)->updateMaterial(id, count - GameDataMgr::getInst(0)->getMaterial(id), 0);
    }

    test_support::TestServerClock server{NOW};
    RecordingPopups popups;
};

}  // namespace home_test
