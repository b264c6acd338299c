/*
 * Checks when SoundManager lets a sound through to the audio engine and when it holds it back. A
 * recording engine stands in for real playback and keeps the calls and the state of each effect,
 * and a manual clock replaces time, so gaps are exact to the millisecond. A play call returns 0
 * when it is refused and otherwise an id that the tests look up in the recording. Sound and music
 * are off in a new manager, so tests switch on what they need first.
 */
#include "base/SoundManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/util/GameClock.h"
#include "engine/audio/RecordingAudioEngine.h"

namespace {

using engine::PlayState;
using engine::RecordingAudioEngine;

const std::string kLaser = "sounds/weapon/laser_shooting.mp3";
const std::string kGather = "sounds/skill/laser_skill_shooting.mp3";
const std::string kBlast = "sounds/blast.mp3";
const std::string kBattle = "sounds/bgm_battle.mp3";

class SoundManagerTest : public ::testing::Test {
protected:
    // The engine is installed for the whole process and has to be removed so that it does not
    // serve later tests.
    void TearDown() override { engine::AudioEngine::setCurrent(nullptr); }
    // An id that the recording does not know counts as stopped, which includes the 0 of a refused
    // call.
    PlayState stateOf(engine::SoundId id) const {
        auto effect = audio.effect(id);
        return effect ? effect->state : PlayState::Stopped;
    }
    // The order of these members matters: the engine and the clock are in place before the manager
    // is built, and the clock is still there when the manager is destroyed.
    RecordingAudioEngine& audio = engine::installRecordingAudioEngine();
    ScopedManualClock clock{1'700'000'000'000, 10'000};
    SoundManager sound;
};

TEST_F(SoundManagerTest, SoundOffPlaysNothingAndRecordsNothing) {
    EXPECT_EQ(sound.playEffect(kBlast), 0u);
    EXPECT_EQ(audio.countCalls("playEffect"), 0);
    sound.setSound(true);
    EXPECT_NE(sound.playEffect(kBlast), 0u);  // same millisecond: the refused call left no time
}

TEST_F(SoundManagerTest, RepeatGuardByElapsedMonotonicTime) {
    struct Case {
        uint64_t gap;
        bool secondPlays;
    };
    // The limit lies between 50 and 51: a repeat of the same path is refused up to and including
    // 50 ms after the last accepted start.
    for (const Case& c : std::vector<Case>{{0, false}, {50, false}, {51, true}, {400, true}}) {
        SCOPED_TRACE("gap " + std::to_string(c.gap));
        SoundManager fresh;
        fresh.setSound(true);
        ASSERT_NE(fresh.playEffect(kBlast), 0u);
        clock.advance(c.gap);
        // The same text in another buffer is the same effect.
        const std::string sameText(kBlast.begin(), kBlast.end());
        EXPECT_EQ(fresh.playEffect(sameText) != 0, c.secondPlays);
        if (!c.secondPlays) {
            // The refused call did not move the last play time.
            clock.advance(51 - c.gap);
            // For a gap of 50 this is 51 ms after the accepted start but only 1 ms after the
            // refused one, so it plays only if refusals leave the stored time alone.
            EXPECT_NE(fresh.playEffect(kBlast), 0u);
        }
        clock.advance(1000);
    }
}

TEST_F(SoundManagerTest, DeviceClockChangesDoNotMoveTheGuard) {
    sound.setSound(true);
    ASSERT_NE(sound.playEffect(kBlast), 0u);
    clock.setDeviceTime(1'600'000'000'000);  // the device clock is set back
    clock.advance(20);
    EXPECT_EQ(sound.playEffect(kBlast), 0u);
    clock.setDeviceTime(1'800'000'000'000);  // and forward
    // 20 + 31 makes 51 ms on the monotonic clock, just past the guard, whatever the device clock
    // says.
    clock.advance(31);
    EXPECT_NE(sound.playEffect(kBlast), 0u);
}

TEST_F(SoundManagerTest, DifferentPathsInTheSameMillisecondBothPlay) {
    sound.setSound(true);
    EXPECT_NE(sound.playEffect(kBlast), 0u);
    EXPECT_NE(sound.playEffect(kLaser), 0u);
}

TEST_F(SoundManagerTest, LoopingStartReplacesThePathsLoop) {
    sound.setSound(true);
    const engine::SoundId first = sound.playEffect(kLaser, true);
    ASSERT_NE(first, 0u);
    clock.advance(30);
    EXPECT_EQ(sound.playEffect(kLaser, true), 0u);  // within the guard: the first keeps playing
    EXPECT_EQ(stateOf(first), PlayState::Playing);
    EXPECT_EQ(sound.getLoopId(kLaser), first);

    // Now 60 ms after the first start, so the guard lets the call through and the old loop must be
    // stopped, or both would sound at once.
    clock.advance(30);
    const engine::SoundId second = sound.playEffect(kLaser, true);
    ASSERT_NE(second, 0u);
    EXPECT_EQ(stateOf(first), PlayState::Stopped);
    EXPECT_EQ(stateOf(second), PlayState::Playing);
    EXPECT_TRUE(audio.effect(second)->loop);
    EXPECT_EQ(sound.getLoopId(kLaser), second);
}

TEST_F(SoundManagerTest, StoppedLoopLeavesTheLoopTable) {
    sound.setSound(true);
    const engine::SoundId loop = sound.playEffect(kLaser, true);
    sound.stopEffect(loop);
    EXPECT_EQ(stateOf(loop), PlayState::Stopped);
    EXPECT_EQ(sound.loopCount(), 0u);
    // Forgets the stop made above, so the count below covers only what clearLoopEffect does. The
    // 100 ms then take the new start past the guard.
    audio.clearCalls();
    clock.advance(100);
    sound.playEffect(kLaser, true);
    sound.clearLoopEffect();
    EXPECT_EQ(audio.countCalls("stopEffect"), 1);  // the old id is not stopped again
}

TEST_F(SoundManagerTest, ClearLoopEffectStopsEveryLoop) {
    sound.setSound(true);
    const engine::SoundId a = sound.playEffect(kLaser, true);
    const engine::SoundId b = sound.playEffect(kGather, true);
    // A sound that plays once is not in the loop table and must run on.
    const engine::SoundId once = sound.playEffect(kBlast);
    sound.clearLoopEffect();
    EXPECT_EQ(stateOf(a), PlayState::Stopped);
    EXPECT_EQ(stateOf(b), PlayState::Stopped);
    EXPECT_EQ(stateOf(once), PlayState::Playing);
    EXPECT_EQ(sound.loopCount(), 0u);
}

TEST_F(SoundManagerTest, SwitchingSoundOffStopsEffects) {
    sound.setSound(true);
    const engine::SoundId loop = sound.playEffect(kLaser, true);
    sound.setSound(false);
    EXPECT_EQ(stateOf(loop), PlayState::Stopped);
    sound.stopAllEffects();  // while off: nothing reaches the audio engine
    // The single call came from switching the sound off; the explicit one added none.
    EXPECT_EQ(audio.countCalls("stopAllEffects"), 1);
}

TEST_F(SoundManagerTest, RememberedMusicStartsWhenMusicComesOn) {
    // Music is still off, so the track is only remembered, together with its loop flag.
    sound.playBackgroundMusic(kBattle, true);
    EXPECT_EQ(audio.musicState(), PlayState::Stopped);
    sound.setMusic(true);
    EXPECT_EQ(audio.musicPath(), kBattle);
    EXPECT_TRUE(audio.musicLoops());
    EXPECT_EQ(audio.musicState(), PlayState::Playing);

    sound.setMusic(false);
    EXPECT_EQ(audio.musicState(), PlayState::Stopped);

    // init forgets the track: music on only resumes.
    sound.init();
    audio.clearCalls();
    sound.setMusic(true);
    EXPECT_EQ(audio.countCalls("playBackgroundMusic"), 0);
    EXPECT_EQ(audio.countCalls("resumeBackgroundMusic"), 1);
}

TEST_F(SoundManagerTest, PooledEffectCountsStartsWithinItsWindow) {
    sound.setSound(true);
    // At most 2 starts within 1000 ms. The rule takes the place of the repeat guard for this path,
    // which is why a start after only 10 ms is allowed below.
    sound.registerEffectInfo(kBlast, 1000, 2);
    sound.registerEffectInfo(kBlast, 10, 50);  // the first rule stays
    struct Step {
        uint64_t at;
        bool plays;
    };
    const uint64_t start = GetMonotonicTime();
    // The starts at 0 and 10 fill the window, so 20 is refused. At 1000 the first start still
    // counts; at 1001 it has dropped out and leaves room for one more.
    for (const Step& s : std::vector<Step>{{0, true}, {10, true}, {20, false}, {1000, false}, {1001, true}}) {
        SCOPED_TRACE("at " + std::to_string(s.at));
        // Turns the absolute time of the step into an advance from now. The values are unsigned,
        // so the steps must be in rising order.
        clock.advance(start + s.at - GetMonotonicTime());
        EXPECT_EQ(sound.playEffect(kBlast) != 0, s.plays);
    }
    sound.unregisterEffectInfoAll();
    EXPECT_EQ(sound.playEffect(kBlast), 0u);  // back under the repeat guard
}

TEST_F(SoundManagerTest, EffectVolumeIsTheGain) {
    sound.setSound(true);
    // The volume belongs to this path alone; another path keeps the full gain of 1.
    sound.setEffectVolume(kBlast, 0.25f);
    EXPECT_FLOAT_EQ(audio.effect(sound.playEffect(kBlast))->gain, 0.25f);
    EXPECT_FLOAT_EQ(audio.effect(sound.playEffect(kLaser))->gain, 1.0f);
}

}  // namespace
