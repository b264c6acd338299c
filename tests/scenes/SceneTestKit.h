#pragma once
// A game world for the scene tests: the package's configuration and texts, a new local document
// in a fresh writable directory, recorded audio, a manual clock, and the scene manager with a
// scene builder of the test's choice; frames are stepped by the tests.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "base/ResourceManager.h"
#include "base/SpineDataCache.h"
#include "base/util/GameClock.h"
#include "config/ConfigDocumentFile.h"
#include "config/ConfigsManager.h"
#include "document/GameDataMgr.h"
#include "document/GameDocument.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventKeyboard.h"
#include "engine/io/FileUtils.h"
#include "managers/StringManager.h"
#include "scenes/BaseScene.h"
#include "scenes/SceneFactory.h"
#include "scenes/SceneManager.h"
#include "scenes/UIDataCache.h"
#include "tests/support/GameWorldTest.h"
#include "tests/support/TempDir.h"
#include "ui/PopupMgr.h"
#include "ui/UiServices.h"

namespace scenes_test {

// A plain scene that remembers its id.
class IdScene : public BaseScene {
public:
    explicit IdScene(int id) : id(id) {}
    int id;
};

// A device clock that moves on by a fixed step at every reading, as if each load took that long.
class SteppingClock : public ClockSource {
public:
    uint64_t deviceMillis() override { return now += step; }
    uint64_t monotonicMillis() override { return now; }
    uint64_t now = 1'000'000;
    uint64_t step = 0;
};

class SceneTest : public test_support::GameWorldTest {
protected:
    SceneTest() : GameWorldTest(1'700'000'000'000) {}

    void SetUp() override {
        GameWorldTest::SetUp();
        engine::FileUtils::getInstance().setWritablePath(writable.path());
        ConfigsManager::getInstance()->init();
        ASSERT_TRUE(loadConfigDocumentFile("data/data.json"));
        loadConfigDocumentFile(StringManager::getInstance()->getLanguageFilePath());
        GameDocument::getInstance()->init();
        GameDocument::getInstance()->load();
        GameDataMgr::getInst(0)->setup(GameDocument::getInstance());
        UIDataCache::getInstance()->reset();
        SceneManager::getInstance()->reset();
        // An earlier fixture of the same process may have put its own scene host in place.
        UiServices::setSceneHost(SceneManager::getInstance());
        SceneManager::getInstance()->setSceneFactory([this](int id) { return build(id); });
    }

    void TearDown() override {
        PopupMgr::getInstance()->clear();
        SceneManager::getInstance()->reset();
        SceneManager::getInstance()->setSceneFactory(nullptr);
        GameWorldTest::TearDown();
        SpineDataCache::getInstance()->removeAll();
    }

    // The scene of an id: the test's builder, else a plain scene.
    engine::Scene* build(int id) {
        built.push_back(id);
        if (builder) return builder(id);
        return engine::createAutoreleased<IdScene>(id);
    }

    static SceneManager* scenes() { return SceneManager::getInstance(); }
    // goScene and one frame, so that the scene runs.
    void go(int id, bool back = true) {
        scenes()->goScene(id, back);
        frames(1);
    }
    static void releaseKey(engine::KeyCode key) {
        engine::EventKeyboard event(key, false);
        engine::EventDispatcher::getInstance().dispatch(event);
    }
    static void pressKey(engine::KeyCode key) {
        engine::EventKeyboard event(key, true);
        engine::EventDispatcher::getInstance().dispatch(event);
    }

    test_support::TempDir writable;
    std::function<engine::Scene*(int)> builder;
    std::vector<int> built;
};

}  // namespace scenes_test
