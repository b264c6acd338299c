#pragma once
// The game's one way into the audio engine: background music that remembers the track asked for
// (so switching music on later starts it), sound effects behind the player's sound switch and a
// repeat guard (the same effect is not started again within 50 ms), and looping effects kept by
// path, so that starting a loop again replaces the old one and all loops can be stopped at once.
//
// Tables are keyed by the path text. Durations (repeat guard, play pools) are measured on the
// monotonic clock, so a device clock that is set back cannot silence an effect.

#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <string>

#include "engine/audio/AudioEngine.h"

class SoundManager {
public:
    // Setting keys of the two switches (the switches themselves live in the player's document).
    static constexpr const char* KEY_MUSIC = "game_music";
    static constexpr const char* KEY_SOUND = "game_sound";
    // A second start of the same effect within this many milliseconds is refused.
    static constexpr uint64_t REPEAT_GUARD_MS = 50;

    static SoundManager* getInstance();

    // Both switches off, nothing remembered, all tables empty.
    SoundManager() = default;

    // Forgets the remembered music and when each effect last played; effects and music volume to 1.0.
    void init();

    // Remembers the track; plays it (replacing the current music) when music is on.
    void playBackgroundMusic(const std::string& path, bool loop);
    void stopBackgroundMusic();
    void resumeBackground();
    void pauseBackground();
    void preloadBgm(const std::string& path);

    // Off stops the music; on resumes it and starts the remembered track.
    void setMusic(bool on);
    // On resumes paused effects; off stops every effect.
    void setSound(bool on);
    bool isMusicOn() const { return musicOn_; }
    bool isSoundOn() const { return soundOn_; }

    // The new sound's id, or 0 when sound is off, the path's play pool is full or the repeat
    // guard refuses. A looping start stops the path's previous loop first.
    engine::SoundId playEffect(const std::string& path, bool loop = false);
    // Stops the effect; a loop stopped this way leaves the loop table.
    void stopEffect(engine::SoundId id);
    // Only while sound is on.
    void stopAllEffects();
    void resumeAllEffect();
    void pauseAllEffect();
    // Stops every recorded loop and empties the loop table.
    void clearLoopEffect();
    void preloadEffect(const std::string& path, float unused = 0.0f);
    void unloadEffect(const std::string& path);

    void setBackgroundMusicVolume(float volume);
    void setEffectsVolume(float volume);
    // Per-effect gain (1.0 when not set).
    void setEffectVolume(const std::string& path, float volume);

    // A play pool: at most `count` starts of the path within `windowMs`; a pooled path skips the
    // repeat guard. A path keeps the first rule it was given.
    void registerEffectInfo(const std::string& path, uint64_t windowMs, int count);
    void unregisterEffectInfo(const std::string& path);
    void unregisterEffectInfoAll();

    // The id of the path's current loop, 0 when none.
    engine::SoundId getLoopId(const std::string& path) const;
    std::size_t loopCount() const { return loopIds_.size(); }

private:
    struct PoolRule {
        uint64_t windowMs = 0;
        int count = 0;
    };
    bool admitPooled(const std::string& path, uint64_t now);

    bool soundOn_ = false;
    bool musicOn_ = false;
    std::optional<std::string> music_;
    bool musicLoop_ = false;
    std::map<std::string, uint64_t> _lastPlayTimes;
    std::map<std::string, engine::SoundId> loopIds_;
    std::map<std::string, float> effectVolumes_;
    std::map<std::string, PoolRule> poolRules_;
    std::map<std::string, std::deque<uint64_t>> _poolPlayTimes;
};
