/*
 * Passes music and effect requests on to the current audio engine, after checking them against two
 * switches and several tables keyed by path. An effect goes through playEffect: the sound switch
 * first, then either the play pool or the repeat guard, then the path's gain and its older loop,
 * and last the engine. Which of the two checks applies depends on whether registerEffectInfo has
 * given the path a pool. Music takes a shorter way: the track is remembered even while music is
 * off, and setMusic starts it later.
 */
#include "base/SoundManager.h"

#include "base/util/GameClock.h"

namespace {
engine::AudioEngine& audio() { return engine::AudioEngine::current(); }
}  // namespace

SoundManager* SoundManager::getInstance() {
    static SoundManager instance;
    return &instance;
}

void SoundManager::init() {
    music_.reset();
    musicLoop_ = false;
    _lastPlayTimes.clear();
    _poolPlayTimes.clear();
    audio().setEffectsVolume(1.0f);
    audio().setBackgroundMusicVolume(1.0f);
}

void SoundManager::playBackgroundMusic(const std::string& path, bool loop) {
    music_ = path;
    musicLoop_ = loop;
    if (musicOn_) audio().playBackgroundMusic(path, loop);
}

void SoundManager::stopBackgroundMusic() { audio().stopBackgroundMusic(false); }

void SoundManager::resumeBackground() { audio().resumeBackgroundMusic(); }

void SoundManager::pauseBackground() { audio().pauseBackgroundMusic(); }

void SoundManager::preloadBgm(const std::string& path) { audio().preloadBackgroundMusic(path); }

void SoundManager::setMusic(bool on) {
    musicOn_ = on;
    if (!on) {
        stopBackgroundMusic();
        return;
    }
    resumeBackground();
    // The argument is music_'s own text, so playBackgroundMusic assigns the string to itself,
    // which leaves it unchanged. musicOn_ must already be true here, or that call would only
    // remember the track.
    if (music_) playBackgroundMusic(*music_, musicLoop_);
}

void SoundManager::setSound(bool on) {
    soundOn_ = on;
    if (on) {
        resumeAllEffect();
    } else {
        // Goes straight to the engine: soundOn_ is already false, so the member stopAllEffects()
        // would do nothing.
        audio().stopAllEffects();
    }
}

// Sliding window over the accepted starts, oldest at the front. With windowMs 1000 and count 2,
// after starts at 0 and 400, a call at 1000 is refused because a start exactly 1000 ms old still
// counts; at 1001 the first one is dropped and the call is admitted. Refused calls are not
// recorded, so they don't lengthen the wait.
bool SoundManager::admitPooled(const std::string& path, uint64_t now) {
    const PoolRule& rule = poolRules_[path];
    std::deque<uint64_t>& times = _poolPlayTimes[path];
    while (!times.empty() && now - times.front() > rule.windowMs) times.pop_front();
    if (static_cast<int>(times.size()) >= rule.count) return false;
    times.push_back(now);
    return true;
}

engine::SoundId SoundManager::playEffect(const std::string& path, bool loop) {
    if (!soundOn_) return 0;
    const uint64_t now = GetMonotonicTime();
    if (_poolPlayTimes.count(path) != 0) {
        if (!admitPooled(path, now)) return 0;
    } else {
        auto last = _lastPlayTimes.find(path);
        // The limit is inclusive: after a start at 100, a call at 150 is refused and one at 151
        // plays. The time is that of the last accepted start, so repeated refused calls can't hold
        // the effect back.
        if (last != _lastPlayTimes.end() && now - last->second <= REPEAT_GUARD_MS) return 0;
    }
    auto volume = effectVolumes_.find(path);
    const float gain = volume == effectVolumes_.end() ? 1.0f : volume->second;
    // Reached only once the start is admitted, so a refused call leaves the running loop playing.
    if (loop) {
        auto previous = loopIds_.find(path);
        if (previous != loopIds_.end()) {
            audio().stopEffect(previous->second);
            loopIds_.erase(previous);
        }
    }
    const engine::SoundId id = audio().playEffect(path, loop, 1.0f, 0.0f, gain);
    _lastPlayTimes[path] = now;
    if (loop) loopIds_[path] = id;
    return id;
}

void SoundManager::stopEffect(engine::SoundId id) {
    audio().stopEffect(id);
    for (auto it = loopIds_.begin(); it != loopIds_.end(); ++it) {
        if (it->second == id) {
            loopIds_.erase(it);
            // The erase has invalidated the iterator, so the loop must end here.
            break;
        }
    }
}

void SoundManager::stopAllEffects() {
    if (soundOn_) audio().stopAllEffects();
}

void SoundManager::resumeAllEffect() { audio().resumeAllEffects(); }

void SoundManager::pauseAllEffect() { audio().pauseAllEffects(); }

void SoundManager::clearLoopEffect() {
    // Calls the engine directly, since the member stopEffect() would erase from loopIds_ while it
    // is being walked.
    for (const auto& [path, id] : loopIds_) audio().stopEffect(id);
    loopIds_.clear();
}

void SoundManager::preloadEffect(const std::string& path, float) { audio().preloadEffect(path); }

void SoundManager::unloadEffect(const std::string& path) { audio().unloadEffect(path); }

void SoundManager::setBackgroundMusicVolume(float volume) { audio().setBackgroundMusicVolume(volume); }

void SoundManager::setEffectsVolume(float volume) { audio().setEffectsVolume(volume); }

void SoundManager::setEffectVolume(const std::string& path, float volume) { effectVolumes_[path] = volume; }

void SoundManager::registerEffectInfo(const std::string& path, uint64_t windowMs, int count) {
    if (poolRules_.count(path) != 0) return;
    poolRules_[path] = PoolRule{windowMs, count};
    // Creates an empty list on purpose: playEffect takes the presence of this key as the sign that
    // the path is pooled.
    _poolPlayTimes[path];
}

void SoundManager::unregisterEffectInfo(const std::string& path) {
    poolRules_.erase(path);
    _poolPlayTimes.erase(path);
}

void SoundManager::unregisterEffectInfoAll() {
    poolRules_.clear();
    _poolPlayTimes.clear();
}

engine::SoundId SoundManager::getLoopId(const std::string& path) const {
    auto found = loopIds_.find(path);
    return found == loopIds_.end() ? 0 : found->second;
}
