#pragma once
// The scene world of the scene tests, with the home area's screens registered and small helpers
// to find nodes by name and to touch them.

#include <string>

#include "base/LabelEx.h"
#include "document/MissionStageSaver.h"
#include "engine/core/TouchTracker.h"
#include "managers/ManagerDocs.h"
#include "scenes/HomeScene.h"
#include "screens/home/HomeScreen.h"
#include "screens/home/HomeScreens.h"
#include "tests/scenes/SceneTestKit.h"
#include "ui/PopupMgr.h"
#include "ui/RedDotMgr.h"
#include "ui/ToarstView.h"

namespace home_test {

class HomeTest : public scenes_test::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        HomeScreens::registerAll();
        // A player past the first stage, so that no tutorial covers the town.
        saverOf<MissionStageSaver>()->setStageClearTimes(1);
    }
    void TearDown() override {
        HomeScreens::unregisterAll();
        RedDotMgr::getInstance()->reset();
        SceneTest::TearDown();
    }

    // The home scene of the game, running, with its town screen.
    HomeScene* goHome() {
        builder = createGameScene;
        go(0);
        go(SceneManager::HOME);
        return dynamic_cast<HomeScene*>(director()->getRunningScene());
    }
    HomeScreen* homeScreen() {
        auto* home = dynamic_cast<HomeScene*>(director()->getRunningScene());
        return home != nullptr ? dynamic_cast<HomeScreen*>(home->getScreen()) : nullptr;
    }
    static void setStage(int stageId) { saverOf<MissionStageSaver>()->setDifficultStageId(0, stageId); }

    // The text of the newest toast on the current scene, or "".
    static std::string toastText() {
        std::string text;
        engine::Node* layer = scenes()->getSystemLayer();
        if (layer == nullptr) return text;
        for (engine::Node* child : layer->getChildren()) {
            if (dynamic_cast<ToarstView*>(child) == nullptr) continue;
            if (LabelEx* label = findLabel(child)) text = label->getString();
        }
        return text;
    }
    static LabelEx* findLabel(engine::Node* node) {
        if (auto* label = dynamic_cast<LabelEx*>(node)) return label;
        for (engine::Node* child : node->getChildren()) {
            if (LabelEx* label = findLabel(child)) return label;
        }
        return nullptr;
    }
    // The newest popup that PopupMgr holds of a class, or null.
    template <class T>
    static T* managedPopup() {
        T* found = nullptr;
        for (const auto& popup : PopupMgr::getInstance()->getQueue()) {
            if (auto* typed = dynamic_cast<T*>(popup.get())) found = typed;
        }
        for (const auto& popup : PopupMgr::getInstance()->getOverlays()) {
            if (auto* typed = dynamic_cast<T*>(popup.get())) found = typed;
        }
        return found;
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
