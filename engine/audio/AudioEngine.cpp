/*
 * Owns the single current back end in one static slot, filled with a recording engine on first
 * use, so current() has an object to return.
 */
#include "engine/audio/AudioEngine.h"

#include "engine/audio/RecordingAudioEngine.h"

namespace engine {
namespace {

std::unique_ptr<AudioEngine>& slot() {
    static std::unique_ptr<AudioEngine> engine;
    return engine;
}

}  // namespace

AudioEngine& AudioEngine::current() {
    if (!slot()) slot() = std::make_unique<RecordingAudioEngine>();
    return *slot();
}

std::unique_ptr<AudioEngine> AudioEngine::setCurrent(std::unique_ptr<AudioEngine> engine) {
    // Taken out first, so the old engine passes to the caller instead of being destroyed by the
    // assignment.
    std::unique_ptr<AudioEngine> previous = std::move(slot());
    slot() = engine ? std::move(engine) : std::make_unique<RecordingAudioEngine>();
    return previous;
}

}  // namespace engine
