#include "base/SoundManager.h"

#include "base/GameClock.h"

namespace {
engine::AudioEngine& audio() { return engine::AudioEngine::current(); }
}  // namespace

SoundManager* SoundManager::getInstance() {
    static SoundManager instance;
    return &instance;
}

void SoundManager::init() {
    _music.reset();
    _musicLoop = false;
    audio().setEffectsVolume(1.0f);
    audio().setBackgroundMusicVolume(1.0f);
}

void SoundManager::playBackgroundMusic(const std::string& path, bool loop) {
    _music = path;
    _musicLoop = loop;
    if (_musicOn) audio().playBackgroundMusic(path, loop);
}

void SoundManager::stopBackgroundMusic() { audio().stopBackgroundMusic(false); }

void SoundManager::resumeBackground() { audio().resumeBackgroundMusic(); }

void SoundManager::pauseBackground() { audio().pauseBackgroundMusic(); }

void SoundManager::preloadBgm(const std::string& path) { audio().preloadBackgroundMusic(path); }

void SoundManager::setMusic(bool on) {
    _musicOn = on;
    if (!on) {
        stopBackgroundMusic();
        return;
    }
    resumeBackground();
    if (_music) playBackgroundMusic(*_music, _musicLoop);
}

void SoundManager::setSound(bool on) {
    _soundOn = on;
    if (on) {
        resumeAllEffect();
    } else {
        audio().stopAllEffects();
    }
}

bool SoundManager::admitPooled(const std::string& path, uint64_t now) {
    const PoolRule& rule = _poolRules[path];
    std::deque<uint64_t>& times = _poolPlayTimes[path];
    while (!times.empty() && now - times.front() > rule.windowMs) times.pop_front();
    if (static_cast<int>(times.size()) >= rule.count) return false;
    times.push_back(now);
    return true;
}

engine::SoundId SoundManager::playEffect(const std::string& path, bool loop) {
    if (!_soundOn) return 0;
    const uint64_t now = GetMonotonicTime();
    if (_poolPlayTimes.count(path) != 0) {
        if (!admitPooled(path, now)) return 0;
    } else {
        auto last = _lastPlayTimes.find(path);
        if (last != _lastPlayTimes.end() && now - last->second <= REPEAT_GUARD_MS) return 0;
    }
    auto volume = _effectVolumes.find(path);
    const float gain = volume == _effectVolumes.end() ? 1.0f : volume->second;
    if (loop) {
        auto previous = _loopIds.find(path);
        if (previous != _loopIds.end()) {
            audio().stopEffect(previous->second);
            _loopIds.erase(previous);
        }
    }
    const engine::SoundId id = audio().playEffect(path, loop, 1.0f, 0.0f, gain);
    _lastPlayTimes[path] = now;
    if (loop) _loopIds[path] = id;
    return id;
}

void SoundManager::stopEffect(engine::SoundId id) {
    audio().stopEffect(id);
    for (auto it = _loopIds.begin(); it != _loopIds.end(); ++it) {
        if (it->second == id) {
            _loopIds.erase(it);
            break;
        }
    }
}

void SoundManager::stopAllEffects() {
    if (_soundOn) audio().stopAllEffects();
}

void SoundManager::resumeAllEffect() { audio().resumeAllEffects(); }

void SoundManager::pauseAllEffect() { audio().pauseAllEffects(); }

void SoundManager::clearLoopEffect() {
    for (const auto& [path, id] : _loopIds) audio().stopEffect(id);
    _loopIds.clear();
}

void SoundManager::preloadEffect(const std::string& path, float) { audio().preloadEffect(path); }

void SoundManager::unloadEffect(const std::string& path) { audio().unloadEffect(path); }

void SoundManager::setBackgroundMusicVolume(float volume) { audio().setBackgroundMusicVolume(volume); }

void SoundManager::setEffectsVolume(float volume) { audio().setEffectsVolume(volume); }

void SoundManager::setEffectVolume(const std::string& path, float volume) { _effectVolumes[path] = volume; }

void SoundManager::registerEffectInfo(const std::string& path, uint64_t windowMs, int count) {
    if (_poolRules.count(path) != 0) return;
    _poolRules[path] = PoolRule{windowMs, count};
    _poolPlayTimes[path];
}

void SoundManager::unregisterEffectInfo(const std::string& path) {
    _poolRules.erase(path);
    _poolPlayTimes.erase(path);
}

void SoundManager::unregisterEffectInfoAll() {
    _poolRules.clear();
    _poolPlayTimes.clear();
}

engine::SoundId SoundManager::getLoopId(const std::string& path) const {
    auto found = _loopIds.find(path);
    return found == _loopIds.end() ? 0 : found->second;
}
