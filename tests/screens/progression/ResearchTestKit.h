/*
 * Runs the real research screen under test with a document and touch input. SetUp registers the
 * progression screens and installs a scene builder, so a test first adjusts the document through
 * the static helpers, then calls open() and drives the returned screen with tap() and seconds().
 * TearDown undoes the registrations before the base fixture goes down.
 */
#pragma once
// The research scene on the package's configuration and a fresh document: the scene manager
// builds the real research scene with its screen; taps go through the touch tracker.

#include <gtest/gtest.h>

#include "base/ScreenPurchases.h"
#include "document/AccessoryItemSaver.h"
#include "document/AccessorySaver.h"
#include "document/GameDataMgr.h"
#include "document/WeaponItemSaver.h"
#include "engine/core/TouchTracker.h"
#include "managers/ManagerDocs.h"
#include "scenes/ResearchScene.h"
#include "screens/progression/ProgressionScreens.h"
#include "screens/progression/ResearchScreen.h"
#include "tests/scenes/SceneTestKit.h"

namespace research_test {

class ResearchTest : public scenes_test::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        ScreenPurchases::clear();
        ProgressionScreens::registerAll();
        builder = [](int id) -> engine::Scene* {
            if (id == SceneManager::RESEARCH) return engine::createAutoreleased<ResearchScene>();
            return engine::createAutoreleased<scenes_test::IdScene>(id);
        };
    }
    void TearDown() override {
        ProgressionScreens::unregisterAll();
        ScreenPurchases::clear();
        SceneTest::TearDown();
    }

    // Opens the research scene and lets its entrance run.
    ResearchScreen* open() {
        go(SceneManager::RESEARCH);
        frames(40);
        auto* scene = dynamic_cast<MenuScene*>(scenes()->getCurrentScene());
        // Null when the scene or its screen is of another type, so callers assert on the result.
        return scene != nullptr ? dynamic_cast<ResearchScreen*>(scene->getScreen()) : nullptr;
    }
    void tap(engine::Node* node) {
        ASSERT_NE(node, nullptr);
        const engine::Size& size = node->getContentSize();
        touches.tap(node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2)));
        frames(1);
    }
    // Counts 60 frames to a second; adding 0.5 before the cast rounds to the nearest frame.
    void seconds(float s) { frames(static_cast<int>(s * 60 + 0.5f)); }
    static GameDataMgr* game() { return GameDataMgr::getInst(0); }
    static WeaponItemSaver* weapon(int id) { return game()->createWeapon(id); }
    static AccessoryItemSaver* accessory(int id) { return game()->createAccessory(id); }
    // updateMaterial takes a change, not a total: holding 30 and asking for 10 passes -20.
    static void setMaterial(int id, int count) { game()->updateMaterial(id, count - game()->getMaterial(id), 0); }

    engine::TouchTracker touches;
};

}  // namespace research_test
