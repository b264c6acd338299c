#pragma once
// The audio interface of the engine: one background music track and any number of sound
// effects. Back ends implement it; the current one is reached through AudioEngine::current().
// GL thread only.

#include <cstdint>
#include <memory>
#include <string>

namespace engine {

// 0 is never a sound: it means "not started".
using SoundId = std::uint32_t;

class AudioEngine {
public:
    virtual ~AudioEngine() = default;

    // Music: a new play replaces whatever music was playing.
    virtual void preloadBackgroundMusic(const std::string& path) = 0;
    virtual void playBackgroundMusic(const std::string& path, bool loop) = 0;
    // Keeps the track's data loaded unless releaseData is set.
    virtual void stopBackgroundMusic(bool releaseData = false) = 0;
    virtual void pauseBackgroundMusic() = 0;
    virtual void resumeBackgroundMusic() = 0;
    virtual bool isBackgroundMusicPlaying() const = 0;
    // 0.0 .. 1.0 (clamped).
    virtual void setBackgroundMusicVolume(float volume) = 0;
    virtual float getBackgroundMusicVolume() const = 0;

    // Effects. pitch > 0 (1 = unchanged), pan -1 (left) .. 1 (right), gain 0 .. 1; out-of-range
    // values are clamped. Returns the new sound's id.
    virtual SoundId playEffect(const std::string& path, bool loop = false, float pitch = 1.0f, float pan = 0.0f,
                               float gain = 1.0f) = 0;
    virtual void stopEffect(SoundId id) = 0;
    virtual void pauseEffect(SoundId id) = 0;
    virtual void resumeEffect(SoundId id) = 0;
    virtual void pauseAllEffects() = 0;
    virtual void resumeAllEffects() = 0;
    virtual void stopAllEffects() = 0;
    // 0.0 .. 1.0 (clamped); multiplies every effect's gain.
    virtual void setEffectsVolume(float volume) = 0;
    virtual float getEffectsVolume() const = 0;
    virtual void preloadEffect(const std::string& path) = 0;
    virtual void unloadEffect(const std::string& path) = 0;

    // Stops everything and releases all loaded data; the back end stays usable.
    virtual void end() = 0;

    // The back end in use. A recording back end until the host installs another.
    static AudioEngine& current();
    // Installs a back end (nullptr: a fresh recording back end); returns the previous one.
    static std::unique_ptr<AudioEngine> setCurrent(std::unique_ptr<AudioEngine> engine);
};

}  // namespace engine
