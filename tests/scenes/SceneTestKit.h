#pragma once
// A game world for the scene tests: the package's configuration and texts, a new local document
// in a fresh writable directory, recorded audio, a manual clock, and the scene manager with a
// scene builder of the test's choice; frames are stepped by the tests.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "base/ResourceManager.h"
#include "base/SoundManager.h"
#include "base/SpineDataCache.h"
#include "base/util/GameClock.h"
#include "config/ConfigDocumentFile.h"
#include "config/ConfigsManager.h"
#include "document/GameDataMgr.h"
#include "document/GameDocument.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/RecordingAudioEngine.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventKeyboard.h"
#include "engine/io/FileUtils.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "managers/StringManager.h"
#include "scenes/BaseScene.h"
#include "scenes/SceneFactory.h"
#include "scenes/SceneManager.h"
#include "scenes/UIDataCache.h"
#include "tests/support/TempDir.h"
#include "ui/PopupMgr.h"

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

class SceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::FileUtils::getInstance().setPackageDirectory(QV_PACKAGE_DIR);
        engine::FileUtils::getInstance().setWritablePath(writable.path());
        audio = &engine::installRecordingAudioEngine();
        SoundManager::getInstance()->setSound(true);
        SetClockSource(&clock);
        ConfigsManager::getInstance()->init();
        ASSERT_TRUE(loadConfigDocumentFile("data/data.json"));
        loadConfigDocumentFile(StringManager::getInstance()->getLanguageFilePath());
        GameDocument::getInstance()->init();
        GameDocument::getInstance()->load();
        GameDataMgr::getInst(0)->setup(GameDocument::getInstance());
        UIDataCache::getInstance()->reset();
        SceneManager::getInstance()->reset();
        SceneManager::getInstance()->setSceneFactory([this](int id) { return build(id); });
    }

    void TearDown() override {
        PopupMgr::getInstance()->clear();
        SceneManager::getInstance()->reset();
        SceneManager::getInstance()->setSceneFactory(nullptr);
        engine::EventDispatcher::getInstance().removeAllListeners();
        engine::Director::destroyInstance();
        engine::AutoreleasePool::instance().drain();
        SoundManager::getInstance()->setSound(false);
        engine::AudioEngine::setCurrent(nullptr);
        SetClockSource(nullptr);
        SpineDataCache::getInstance()->removeAll();
        engine::SpriteFrameCache::getInstance().removeAllSpriteFrames();
        engine::TextureCache::getInstance().removeAllTextures();
        engine::FileUtils::getInstance().reset();
    }

    // The scene of an id: the test's builder, else a plain scene.
    engine::Scene* build(int id) {
        built.push_back(id);
        if (builder) return builder(id);
        return engine::createAutoreleased<IdScene>(id);
    }

    static engine::Director* director() { return engine::Director::getInstance(); }
    static SceneManager* scenes() { return SceneManager::getInstance(); }
    void frames(int count, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < count; ++i) {
            clock.advance(static_cast<uint64_t>(dt * 1000.0f + 0.5f));
            director()->mainLoop(dt);
        }
    }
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
    int effectsPlayed(const std::string& path) const {
        int count = 0;
        for (const auto& call : audio->calls()) count += (call.operation == "playEffect" && call.path == path);
        return count;
    }
    int effectsPlayed() const {
        int count = 0;
        for (const auto& call : audio->calls()) count += call.operation == "playEffect";
        return count;
    }

    test_support::TempDir writable;
    ManualClock clock{1'700'000'000'000, 1'000'000};
    engine::RecordingAudioEngine* audio = nullptr;
    std::function<engine::Scene*(int)> builder;
    std::vector<int> built;
};

}  // namespace scenes_test
