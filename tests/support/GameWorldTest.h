#pragma once
// The world that the game's widget and scene tests share: the application package, recorded audio
// with the sound on, and a manual device clock that moves with the stepped frames. Torn down with
// every event listener, the Director, the pool, the audio, the clock, the texture caches and the
// file settings. The test target defines QV_PACKAGE_DIR.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "base/SoundManager.h"
#include "base/util/GameClock.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/RecordingAudioEngine.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/io/FileUtils.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"

namespace test_support {

class GameWorldTest : public ::testing::Test {
protected:
    // The device clock starts at the given millisecond, the monotonic one at 1,000,000.
    explicit GameWorldTest(uint64_t deviceMillis) : clock{deviceMillis, 1'000'000} {}

    void SetUp() override {
        engine::FileUtils::getInstance().setPackageDirectory(QV_PACKAGE_DIR);
        audio = &engine::installRecordingAudioEngine();
        // The clocks restart per test: plays of an earlier test must not hold back this one's.
        SoundManager::getInstance()->init();
        SoundManager::getInstance()->setSound(true);
        SetClockSource(&clock);
    }

    void TearDown() override {
        engine::EventDispatcher::getInstance().removeAllListeners();
        engine::Director::destroyInstance();
        engine::AutoreleasePool::instance().drain();
        SoundManager::getInstance()->setSound(false);
        engine::AudioEngine::setCurrent(nullptr);
        SetClockSource(nullptr);
        engine::SpriteFrameCache::getInstance().removeAllSpriteFrames();
        engine::TextureCache::getInstance().removeAllTextures();
        engine::FileUtils::getInstance().reset();
    }

    static engine::Director* director() { return engine::Director::getInstance(); }
    // Frames of dt seconds; the manual clock moves with them.
    void frames(int count, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < count; ++i) {
            clock.advance(static_cast<uint64_t>(dt * 1000.0f + 0.5f));
            director()->mainLoop(dt);
        }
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

    ManualClock clock;
    engine::RecordingAudioEngine* audio = nullptr;
};

}  // namespace test_support
