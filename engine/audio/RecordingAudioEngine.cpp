/*
 * Simulates an audio device by bookkeeping alone: each request is logged as a call and then
 * applied to the stored state of the music track or of an effect. Effects live in a map keyed by
 * id, so later calls find them by the number playEffect returned, and a stopped effect stays there
 * for inspection. The set of loaded paths is shared by music and effects. Calls that cannot take
 * effect, such as pausing an unknown id, are still logged but change no state.
 */
#include "engine/audio/RecordingAudioEngine.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

float clampUnit(float v, float lo, float hi, float fallback) {
    // std::clamp would pass NaN through, since its comparisons with NaN are false. The volume
    // setters give their current value as the fallback, so a NaN volume changes nothing.
    if (std::isnan(v)) return fallback;
    return std::clamp(v, lo, hi);
}

}  // namespace

RecordingAudioEngine& installRecordingAudioEngine() {
    auto engine = std::make_unique<RecordingAudioEngine>();
    // The reference is taken before the pointer is moved away. It stays valid until the engine is
    // replaced and the pointer setCurrent() then returns is destroyed.
    RecordingAudioEngine& ref = *engine;
    AudioEngine::setCurrent(std::move(engine));
    return ref;
}

void RecordingAudioEngine::record(const char* operation, const std::string& path, SoundId id, bool loop) {
    // Dropping half at once keeps the costly shift of the vector rare: at 65536 calls the oldest
    // 32768 go, and the next 32768 appends need no erasing.
    if (calls_.size() >= kMaxCalls) calls_.erase(calls_.begin(), calls_.begin() + kMaxCalls / 2);
    calls_.push_back({operation, path, id, loop});
}

// Forgets effects from the oldest on until the limit is met. Looping effects that are playing or
// paused are passed over, so the map can stay above kMaxEffects when enough of them exist. With
// 4097 entries, a playing loop first and a one-shot second, only the second is erased.
void RecordingAudioEngine::trim() {
    // Ids grow with time, so the map's order is the order of starting.
    for (auto it = effects_.begin(); it != effects_.end() && effects_.size() > kMaxEffects;) {
        if (!it->second.loop || it->second.state == PlayState::Stopped) {
            it = effects_.erase(it);
        } else {
            ++it;
        }
    }
}

void RecordingAudioEngine::preloadBackgroundMusic(const std::string& path) {
    record("preloadBackgroundMusic", path);
    loaded_.insert(path);
}

void RecordingAudioEngine::playBackgroundMusic(const std::string& path, bool loop) {
    record("playBackgroundMusic", path, 0, loop);
    loaded_.insert(path);
    musicPath_ = path;
    musicLoop_ = loop;
    musicState_ = PlayState::Playing;
}

void RecordingAudioEngine::stopBackgroundMusic(bool releaseData) {
    // Logged before the path is cleared below, so that the call still names the track.
    record("stopBackgroundMusic", musicPath_);
    musicState_ = PlayState::Stopped;
    // Without releaseData the path stays, and musicPath() goes on naming the stopped track.
    if (releaseData) {
        loaded_.erase(musicPath_);
        musicPath_.clear();
    }
}

void RecordingAudioEngine::pauseBackgroundMusic() {
    record("pauseBackgroundMusic", musicPath_);
    // Only playing music can be paused, so that a later resume cannot start a track that was
    // stopped.
    if (musicState_ == PlayState::Playing) musicState_ = PlayState::Paused;
}

void RecordingAudioEngine::resumeBackgroundMusic() {
    record("resumeBackgroundMusic", musicPath_);
    if (musicState_ == PlayState::Paused) musicState_ = PlayState::Playing;
}

void RecordingAudioEngine::setBackgroundMusicVolume(float volume) {
    record("setBackgroundMusicVolume");
    musicVolume_ = clampUnit(volume, 0.0f, 1.0f, musicVolume_);
}

// Starts an effect under a new id and stores its parameters after correction. Each call makes a
// separate entry, so one path can sound several times at once.
SoundId RecordingAudioEngine::playEffect(const std::string& path, bool loop, float pitch, float pan, float gain) {
    Effect e;
    e.id = nextId_++;
    // After id 4294967295 the unsigned counter wraps to 0, which is reserved for "not started", so
    // it moves on to 1.
    if (nextId_ == 0) nextId_ = 1;
    e.path = path;
    e.loop = loop;
    // A pitch of zero, below zero or NaN becomes 1, the unchanged pitch; there is no upper limit.
    e.pitch = std::isnan(pitch) || pitch <= 0.0f ? 1.0f : pitch;
    e.pan = clampUnit(pan, -1.0f, 1.0f, 0.0f);
    e.gain = clampUnit(gain, 0.0f, 1.0f, 1.0f);
    e.state = PlayState::Playing;
    loaded_.insert(path);
    effects_[e.id] = e;
    trim();
    record("playEffect", path, e.id, loop);
    return e.id;
}

void RecordingAudioEngine::stopEffect(SoundId id) {
    auto it = effects_.find(id);
    // An unknown id is logged with an empty path, so a stop that came too late still shows in
    // calls().
    record("stopEffect", it == effects_.end() ? "" : it->second.path, id);
    if (it != effects_.end()) it->second.state = PlayState::Stopped;
}

void RecordingAudioEngine::pauseEffect(SoundId id) {
    auto it = effects_.find(id);
    record("pauseEffect", it == effects_.end() ? "" : it->second.path, id);
    if (it != effects_.end() && it->second.state == PlayState::Playing) it->second.state = PlayState::Paused;
}

void RecordingAudioEngine::resumeEffect(SoundId id) {
    auto it = effects_.find(id);
    record("resumeEffect", it == effects_.end() ? "" : it->second.path, id);
    if (it != effects_.end() && it->second.state == PlayState::Paused) it->second.state = PlayState::Playing;
}

void RecordingAudioEngine::pauseAllEffects() {
    record("pauseAllEffects");
    for (auto& [id, e] : effects_)
        if (e.state == PlayState::Playing) e.state = PlayState::Paused;
}

void RecordingAudioEngine::resumeAllEffects() {
    record("resumeAllEffects");
    for (auto& [id, e] : effects_)
        if (e.state == PlayState::Paused) e.state = PlayState::Playing;
}

void RecordingAudioEngine::stopAllEffects() {
    record("stopAllEffects");
    // The entries are kept, so effect() and effectsIn() can still report them as stopped; only
    // end() empties the map.
    for (auto& [id, e] : effects_) e.state = PlayState::Stopped;
}

void RecordingAudioEngine::setEffectsVolume(float volume) {
    record("setEffectsVolume");
    effectsVolume_ = clampUnit(volume, 0.0f, 1.0f, effectsVolume_);
}

void RecordingAudioEngine::preloadEffect(const std::string& path) {
    record("preloadEffect", path);
    loaded_.insert(path);
}

// Stops the effects that use the file before forgetting its data, as they could not sound without
// it.
void RecordingAudioEngine::unloadEffect(const std::string& path) {
    record("unloadEffect", path);
    for (auto& [id, e] : effects_)
        if (e.path == path) e.state = PlayState::Stopped;
    // Music and effects share loaded_, so a file that is also the current music track stays
    // loaded.
    if (path != musicPath_) loaded_.erase(path);
}

// Clears music, effects and loaded paths but keeps the volumes, the call log and nextId_. Since
// ids run on, an id from before end() finds nothing instead of a newer sound, until the counter
// wraps.
void RecordingAudioEngine::end() {
    record("end");
    musicPath_.clear();
    musicLoop_ = false;
    musicState_ = PlayState::Stopped;
    effects_.clear();
    loaded_.clear();
}

// Returns a copy, which later calls do not update; ask again after a change of state.
std::optional<RecordingAudioEngine::Effect> RecordingAudioEngine::effect(SoundId id) const {
    auto it = effects_.find(id);
    if (it == effects_.end()) return std::nullopt;
    return it->second;
}

// The copies come in ascending order of id, which is the map's order.
std::vector<RecordingAudioEngine::Effect> RecordingAudioEngine::effectsIn(PlayState state) const {
    std::vector<Effect> out;
    for (const auto& [id, e] : effects_)
        if (e.state == state) out.push_back(e);
    return out;
}

bool RecordingAudioEngine::isEffectPlaying(SoundId id) const {
    auto it = effects_.find(id);
    return it != effects_.end() && it->second.state == PlayState::Playing;
}

// Counts only the calls still kept: clearCalls() and the trimming in record() lower the result.
// The name must match exactly, case included.
int RecordingAudioEngine::countCalls(const std::string& operation) const {
    return static_cast<int>(
        std::count_if(calls_.begin(), calls_.end(), [&](const Call& c) { return c.operation == operation; }));
}

}  // namespace engine
