#pragma once
// The particle simulation: emission at a rate, life, gravity and radius modes, colours, sizes
// and spin interpolated over each particle's life. No GL here; the particle node draws it.

#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include "engine/render/ParticleConfig.h"

namespace engine {

struct Particle {
    float x = 0, y = 0;            // relative to the emitter origin of its birth (see below)
    float startX = 0, startY = 0;  // the emitter's origin when the particle was born
    ParticleColor color, deltaColor;
    float size = 0, deltaSize = 0;
    float rotation = 0, deltaRotation = 0;
    float timeToLive = 0;
    // Gravity mode.
    float dirX = 0, dirY = 0, radialAccel = 0, tangentialAccel = 0;
    // Radius mode.
    float angle = 0, degreesPerSecond = 0, radius = 0, deltaRadius = 0;
};

class ParticleEmitter {
public:
    static constexpr uint32_t kDefaultSeed = std::mt19937::default_seed;
    // The draws are those of std::mt19937 seeded with seed.
    explicit ParticleEmitter(ParticleConfig config, uint32_t seed = kDefaultSeed);

    // One step. origin is the emitter's position in the frame that free or relative particles stay
    // in; particles remember it at birth.
    void update(float dt, float originX = 0, float originY = 0);
    // Empties the system and starts emitting again from the beginning of its duration.
    void reset();
    // Stops emitting; live particles run out their lives.
    void stop();
    bool isActive() const { return active_; }
    // Active, or particles still alive.
    bool isRunning() const { return active_ || !particles_.empty(); }
    float elapsed() const { return elapsed_; }

    const std::vector<Particle>& particles() const { return particles_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    const ParticleConfig& config() const { return config_; }
    ParticleConfig& config() { return config_; }
    float emissionRate() const { return config_.emissionRate; }
    void setEmissionRate(float rate) { config_.emissionRate = rate < 0 ? 0 : rate; }

private:
    void emit(float originX, float originY);
    float random11();  // uniform in [-1, 1]

    ParticleConfig config_;
    std::vector<Particle> particles_;
    uint32_t seed_;
    unsigned long long drawn_ = 0;
    std::unique_ptr<std::mt19937> generator_;  // made only when the shared draws do not serve
    float emitCounter_ = 0;
    float elapsed_ = 0;
    bool active_ = true;
};

}  // namespace engine
