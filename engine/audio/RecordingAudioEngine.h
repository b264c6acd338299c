#pragma once
// The audio back end of tests and headless runs: it plays nothing and keeps what it was asked to
// do, so that callers can check which music and effects are playing, looping, paused or stopped.
// Sounds never end on their own.

#include "engine/audio/AudioEngine.h"

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace engine {

enum class PlayState { Stopped, Playing, Paused };

class RecordingAudioEngine final : public AudioEngine {
public:
    // Bounds of what is kept, so that long headless runs stay small: beyond them the oldest calls
    // and the oldest effects that do not loop (long over on a real device) are forgotten.
    static constexpr std::size_t kMaxCalls = 65536;
    static constexpr std::size_t kMaxEffects = 4096;

    struct Effect {
        SoundId id = 0;
        std::string path;
        bool loop = false;
        float pitch = 1.0f;
        float pan = 0.0f;
        float gain = 1.0f;
        PlayState state = PlayState::Playing;
    };
    // One call as it arrived (after clamping).
    struct Call {
        std::string operation;  // the method's name, e.g. "playEffect"
        std::string path;       // when the call names a file
        SoundId id = 0;         // the effect concerned or started
        bool loop = false;
    };

    void preloadBackgroundMusic(const std::string& path) override;
    void playBackgroundMusic(const std::string& path, bool loop) override;
    void stopBackgroundMusic(bool releaseData = false) override;
    void pauseBackgroundMusic() override;
    void resumeBackgroundMusic() override;
    bool isBackgroundMusicPlaying() const override { return musicState_ == PlayState::Playing; }
    void setBackgroundMusicVolume(float volume) override;
    float getBackgroundMusicVolume() const override { return musicVolume_; }

    SoundId playEffect(const std::string& path, bool loop = false, float pitch = 1.0f, float pan = 0.0f,
                       float gain = 1.0f) override;
    void stopEffect(SoundId id) override;
    void pauseEffect(SoundId id) override;
    void resumeEffect(SoundId id) override;
    void pauseAllEffects() override;
    void resumeAllEffects() override;
    void stopAllEffects() override;
    void setEffectsVolume(float volume) override;
    float getEffectsVolume() const override { return effectsVolume_; }
    void preloadEffect(const std::string& path) override;
    void unloadEffect(const std::string& path) override;
    void end() override;

    // Music: the last track asked for ("" after end or a releasing stop), its loop flag and state.
    const std::string& musicPath() const { return musicPath_; }
    bool musicLoops() const { return musicLoop_; }
    PlayState musicState() const { return musicState_; }

    // Every effect started since the last end(), stopped ones included.
    std::optional<Effect> effect(SoundId id) const;
    std::vector<Effect> effectsIn(PlayState state) const;
    bool isEffectPlaying(SoundId id) const;
    bool isPreloaded(const std::string& path) const { return loaded_.count(path) != 0; }

    const std::vector<Call>& calls() const { return calls_; }
    // How many calls of one operation arrived.
    int countCalls(const std::string& operation) const;
    void clearCalls() { calls_.clear(); }

private:
    void trim();
    void record(const char* operation, const std::string& path = "", SoundId id = 0, bool loop = false);

    std::string musicPath_;
    bool musicLoop_ = false;
    PlayState musicState_ = PlayState::Stopped;
    float musicVolume_ = 1.0f;
    float effectsVolume_ = 1.0f;
    SoundId nextId_ = 1;
    std::map<SoundId, Effect> effects_;
    std::set<std::string> loaded_;
    std::vector<Call> calls_;
};

// Installs a fresh recording back end as the current one and returns it (tests).
RecordingAudioEngine& installRecordingAudioEngine();

}  // namespace engine
