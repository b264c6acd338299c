/*
 * Simulates particles from birth to death without drawing them. update first emits what is due,
 * then ages and moves the particles and drops the dead ones. emit fixes a particle's start values
 * and its rates of change, so later steps mostly add rate times dt. Randomness comes from a single
 * stream through random11, so the same seed and the same calls give the same particles; adding,
 * removing or reordering a draw shifts the values after it.
 */
#include "engine/render/ParticleEmitter.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr float kDegToRad = 3.14159265358979323846f / 180.0f;
float clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

float drawFrom(std::mt19937& generator) {
    std::uniform_real_distribution<float> d(-1.0f, 1.0f);
    return d(generator);  // one output of the generator per draw
}

// The first draws of the default seed, made once: every emitter of that seed reads them.
constexpr size_t kSharedDraws = 4096;
const std::vector<float>& sharedDraws() {
    static const std::vector<float> draws = [] {
        std::vector<float> made(kSharedDraws);
        std::mt19937 generator(ParticleEmitter::kDefaultSeed);
        for (float& draw : made) draw = drawFrom(generator);
        return made;
    }();
    return draws;
}
}  // namespace

ParticleEmitter::ParticleEmitter(ParticleConfig config, uint32_t seed) : config_(std::move(config)), seed_(seed) {
    particles_.reserve(static_cast<size_t>(std::min(config_.maxParticles, 4096)));
}

// drawn_ counts the values taken so far. The 4096 shared ones serve the default seed without an
// own generator; the draw after them builds one and discards 4096 outputs, so the sequence goes on
// unbroken. With another seed the generator is built on the first draw.
float ParticleEmitter::random11() {
    if (!generator_) {
        if (seed_ == kDefaultSeed && drawn_ < kSharedDraws) return sharedDraws()[drawn_++];
        // Past the shared draws (or another seed): an own generator, at the same place in the stream.
        generator_ = std::make_unique<std::mt19937>(seed_);
        generator_->discard(drawn_);
    }
    ++drawn_;
    return drawFrom(*generator_);
}

// drawn_ is left alone, so a restarted system continues the random stream and does not replay it
// from the start.
void ParticleEmitter::reset() {
    active_ = true;
    elapsed_ = 0;
    emitCounter_ = 0;
    particles_.clear();
}

void ParticleEmitter::stop() {
    active_ = false;
    elapsed_ = config_.duration;
    emitCounter_ = 0;
}

void ParticleEmitter::emit(float originX, float originY) {
    const ParticleConfig& c = config_;
    Particle p;
    p.timeToLive = std::max(0.0f, c.life + c.lifeVar * random11());
    p.x = c.sourceX + c.sourceVarX * random11();
    p.y = c.sourceY + c.sourceVarY * random11();
    p.startX = originX;
    p.startY = originY;
    // Braced initialisers are evaluated left to right, so the draws fall to red, green, blue and
    // alpha in that order.
    ParticleColor start{clamp01(c.startColor.r + c.startColorVar.r * random11()),
                        clamp01(c.startColor.g + c.startColorVar.g * random11()),
                        clamp01(c.startColor.b + c.startColorVar.b * random11()),
                        clamp01(c.startColor.a + c.startColorVar.a * random11())};
    ParticleColor end{
        clamp01(c.endColor.r + c.endColorVar.r * random11()), clamp01(c.endColor.g + c.endColorVar.g * random11()),
        clamp01(c.endColor.b + c.endColorVar.b * random11()), clamp01(c.endColor.a + c.endColorVar.a * random11())};
    p.color = start;
    // A particle with no life would divide by zero below. The rates are per second: alpha going
    // from 1 to 0 over 2 seconds gives -0.5.
    float life = p.timeToLive > 0 ? p.timeToLive : 1;
    p.deltaColor = {(end.r - start.r) / life, (end.g - start.g) / life, (end.b - start.b) / life,
                    (end.a - start.a) / life};
    float startSize = std::max(0.0f, c.startSize + c.startSizeVar * random11());
    p.size = startSize;
    if (c.endSize != ParticleConfig::kSizeEqualToStart) {
        float endSize = std::max(0.0f, c.endSize + c.endSizeVar * random11());
        p.deltaSize = (endSize - startSize) / life;
    }
    float startSpin = c.startSpin + c.startSpinVar * random11();
    float endSpin = c.endSpin + c.endSpinVar * random11();
    p.rotation = startSpin;
    p.deltaRotation = (endSpin - startSpin) / life;
    float angle = (c.angle + c.angleVar * random11()) * kDegToRad;
    if (c.mode == ParticleConfig::Mode::Gravity) {
        float speed = c.speed + c.speedVar * random11();
        p.dirX = std::cos(angle) * speed;
        p.dirY = std::sin(angle) * speed;
        p.radialAccel = c.radialAccel + c.radialAccelVar * random11();
        p.tangentialAccel = c.tangentialAccel + c.tangentialAccelVar * random11();
        // Rotation counts clockwise degrees, hence the minus: a particle heading straight up gets
        // -90. This replaces the start spin, while deltaRotation still applies.
        if (c.rotationIsDir) p.rotation = -std::atan2(p.dirY, p.dirX) / kDegToRad;
    } else {
        float startRadius = c.startRadius + c.startRadiusVar * random11();
        float endRadius = c.endRadius == ParticleConfig::kRadiusEqualToStart
                              ? startRadius
                              : c.endRadius + c.endRadiusVar * random11();
        p.radius = startRadius;
        p.deltaRadius = (endRadius - startRadius) / life;
        // Kept in radians, and so is degreesPerSecond, converted on the next line.
        p.angle = angle;
        p.degreesPerSecond = (c.rotatePerSecond + c.rotatePerSecondVar * random11()) * kDegToRad;
    }
    particles_.push_back(p);
}

void ParticleEmitter::update(float dt, float originX, float originY) {
    if (dt < 0) dt = 0;
    if (active_ && config_.emissionRate > 0) {
        float rate = 1.0f / config_.emissionRate;
        // The counter stands still while the system is full, so that time builds up no burst. At
        // 10 per second and a step of 0.25, two particles come out and 0.05 seconds carry over.
        if (static_cast<int>(particles_.size()) < config_.maxParticles) emitCounter_ += dt;
        while (static_cast<int>(particles_.size()) < config_.maxParticles && emitCounter_ > rate) {
            emit(originX, originY);
            emitCounter_ -= rate;
        }
        elapsed_ += dt;
        if (config_.duration != ParticleConfig::kDurationInfinite && config_.duration < elapsed_) stop();
    } else if (active_) {
        elapsed_ += dt;
        if (config_.duration != ParticleConfig::kDurationInfinite && config_.duration < elapsed_) stop();
    }
    size_t alive = 0;
    for (size_t i = 0; i < particles_.size(); ++i) {
        Particle& p = particles_[i];
        p.timeToLive -= dt;
        // A dead particle is skipped and its slot reused: when the second of three dies, the third
        // is copied into slot 1 and the resize below cuts the list to two, in unchanged order.
        if (p.timeToLive <= 0) continue;
        if (config_.mode == ParticleConfig::Mode::Gravity) {
            float length = std::sqrt(p.x * p.x + p.y * p.y);
            float rx = 0, ry = 0;
            if (length > 0) {
                rx = p.x / length;
                ry = p.y / length;
            }
            // The tangent is the outward direction turned a quarter counter-clockwise, so it must
            // be taken before rx and ry are scaled. At the exact origin there is no direction and
            // neither acceleration acts.
            float tx = -ry * p.tangentialAccel, ty = rx * p.tangentialAccel;
            rx *= p.radialAccel;
            ry *= p.radialAccel;
            p.dirX += (rx + tx + config_.gravityX) * dt;
            p.dirY += (ry + ty + config_.gravityY) * dt;
            p.x += p.dirX * dt;
            p.y += p.dirY * dt;
        } else {
            p.angle += p.degreesPerSecond * dt;
            p.radius += p.deltaRadius * dt;
            // The minus signs put angle 0 on the left: radius 10 gives (-10, 0). The source
            // position drawn at birth is overwritten here.
            p.x = -std::cos(p.angle) * p.radius;
            p.y = -std::sin(p.angle) * p.radius;
        }
        p.color.r = clamp01(p.color.r + p.deltaColor.r * dt);
        p.color.g = clamp01(p.color.g + p.deltaColor.g * dt);
        p.color.b = clamp01(p.color.b + p.deltaColor.b * dt);
        p.color.a = clamp01(p.color.a + p.deltaColor.a * dt);
        p.size = std::max(0.0f, p.size + p.deltaSize * dt);
        p.rotation += p.deltaRotation * dt;
        if (alive != i) particles_[alive] = p;
        ++alive;
    }
    particles_.resize(alive);
}

}  // namespace engine
