/*
 * Drives the recording back end through the ordinary audio calls, then reads back the state and
 * the call list it keeps. The fixture installs the back end and holds a reference to it, so each
 * test acts on the object that AudioEngine::current() returns. Music is a single slot with a path,
 * a loop flag and a state, while effects are tracked one by one under the ids that playEffect
 * returns.
 */
#include "engine/audio/RecordingAudioEngine.h"

#include <gtest/gtest.h>

namespace {

using engine::PlayState;

struct RecordingAudioTest : ::testing::Test {
    engine::RecordingAudioEngine& audio = engine::installRecordingAudioEngine();
};

TEST_F(RecordingAudioTest, IsTheCurrentBackEndOnceInstalled) {
    EXPECT_EQ(&engine::AudioEngine::current(), &audio);
    engine::AudioEngine::current().playEffect("sounds/blast.mp3");
    EXPECT_EQ(audio.countCalls("playEffect"), 1);
}

TEST_F(RecordingAudioTest, MusicFollowsPlayPauseResumeAndStop) {
    audio.pauseBackgroundMusic();
    EXPECT_EQ(audio.musicState(), PlayState::Stopped);  // nothing to pause
    audio.playBackgroundMusic("sounds/bgm_normal.mp3", true);
    // Playing again without a stop replaces the first track, as there is one music slot.
    audio.playBackgroundMusic("sounds/bgm_battle.mp3", true);
    EXPECT_EQ(audio.musicPath(), "sounds/bgm_battle.mp3");
    EXPECT_TRUE(audio.musicLoops());
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
    audio.pauseBackgroundMusic();
    EXPECT_EQ(audio.musicState(), PlayState::Paused);
    audio.resumeBackgroundMusic();
    EXPECT_EQ(audio.musicState(), PlayState::Playing);
    audio.stopBackgroundMusic();
    EXPECT_EQ(audio.musicState(), PlayState::Stopped);
    audio.resumeBackgroundMusic();  // a stopped track is not resumed
    EXPECT_EQ(audio.musicState(), PlayState::Stopped);
    // Playing alone made the file count as preloaded, and a plain stop keeps it. Passing true
    // releases it, even though the music has already stopped.
    EXPECT_TRUE(audio.isPreloaded("sounds/bgm_battle.mp3"));
    audio.stopBackgroundMusic(true);
    EXPECT_FALSE(audio.isPreloaded("sounds/bgm_battle.mp3"));
}

TEST_F(RecordingAudioTest, EffectsHaveDistinctIdsAndKeepTheirOwnState) {
    const engine::SoundId laser = audio.playEffect("sounds/weapon/laser_shooting.mp3", true, 1.0f, 0.0f, 1.0f);
    // The pan of -3 comes back as -1, and pitch and gain both come back as 1 from the 0 and 2
    // passed here.
    const engine::SoundId shot = audio.playEffect("sounds/weapon/snipe_shoot.mp3", false, 0.0f, -3.0f, 2.0f);
    EXPECT_NE(laser, 0u);
    EXPECT_NE(shot, 0u);
    EXPECT_NE(laser, shot);
    auto s = audio.effect(shot);
    ASSERT_TRUE(s.has_value());
    EXPECT_EQ(s->pitch, 1.0f);  // out-of-range values are clamped
    EXPECT_EQ(s->pan, -1.0f);
    EXPECT_EQ(s->gain, 1.0f);
    EXPECT_TRUE(audio.effect(laser)->loop);

    // This effect is paused twice, by id and then with the rest. It still counts once, and
    // resumeAllEffects wakes it although it was also paused on its own.
    audio.pauseEffect(shot);
    audio.pauseAllEffects();
    EXPECT_EQ(audio.effectsIn(PlayState::Paused).size(), 2u);
    audio.stopEffect(laser);
    audio.resumeAllEffects();
    EXPECT_FALSE(audio.isEffectPlaying(laser));  // stopped stays stopped
    EXPECT_TRUE(audio.isEffectPlaying(shot));
    audio.stopAllEffects();
    EXPECT_TRUE(audio.effectsIn(PlayState::Playing).empty());
    audio.stopEffect(9999);  // unknown ids are ignored
    // An ignored request is still recorded: the newest entry is this stopEffect, not the
    // stopAllEffects before it.
    EXPECT_EQ(audio.calls().back().operation, "stopEffect");
}

TEST_F(RecordingAudioTest, VolumesPreloadsAndEnd) {
    audio.setBackgroundMusicVolume(0.25f);
    audio.setEffectsVolume(7.0f);
    EXPECT_EQ(audio.getBackgroundMusicVolume(), 0.25f);
    EXPECT_EQ(audio.getEffectsVolume(), 1.0f);
    audio.preloadEffect("sounds/ui/button_buy.mp3");
    EXPECT_TRUE(audio.isPreloaded("sounds/ui/button_buy.mp3"));
    const engine::SoundId id = audio.playEffect("sounds/ui/button_buy.mp3");
    // Unloading a file also ends the effects that are playing from it.
    audio.unloadEffect("sounds/ui/button_buy.mp3");
    EXPECT_FALSE(audio.isPreloaded("sounds/ui/button_buy.mp3"));
    EXPECT_FALSE(audio.isEffectPlaying(id));
    audio.playBackgroundMusic("sounds/victory.mp3", false);
    audio.end();
    EXPECT_EQ(audio.musicPath(), "");
    // After end() the id has no record at all, whereas a stopped effect can still be known by its
    // id.
    EXPECT_FALSE(audio.effect(id).has_value());
    EXPECT_NE(audio.playEffect("sounds/blast.mp3"), 0u);  // usable after end
}

TEST_F(RecordingAudioTest, LongRunsForgetOldOneShotEffectsButKeepLoops) {
    const engine::SoundId loop = audio.playEffect("sounds/weapon/laser_shooting.mp3", true);
    engine::SoundId last = 0;
    // Nothing stops these effects, so the limit is passed and old ones must go. The loop is the
    // oldest of all, so dropping strictly by age would lose it.
    for (std::size_t i = 0; i < engine::RecordingAudioEngine::kMaxEffects + 50; ++i)
        last = audio.playEffect("sounds/blast.mp3");
    EXPECT_TRUE(audio.isEffectPlaying(loop));
    EXPECT_TRUE(audio.isEffectPlaying(last));
    EXPECT_LE(audio.effectsIn(PlayState::Playing).size(), engine::RecordingAudioEngine::kMaxEffects);
}

}  // namespace
