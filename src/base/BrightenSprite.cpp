/*
 * Drives a flash from two sides: update() moves the brightness uniform frame by frame, while a
 * ScaleTo action shrinks the popped sprite back. startShine() sets up both and creates the shader
 * state on first use. If no program state can be made, the brightness is still tracked and the pop
 * still runs.
 */
#include "base/BrightenSprite.h"

#include "base/ShaderProgramManager.h"
#include "base/ShaderProgramName.h"
#include "engine/core/TransformActions.h"

namespace {
constexpr const char* kBrightness = "brightVar";
constexpr double kPopFactor = 1.05;
}  // namespace

BrightenSprite::~BrightenSprite() = default;

BrightenSprite* BrightenSprite::create(const std::string& path) {
    return engine::createAutoreleasedWith<BrightenSprite>(
        [&](BrightenSprite& sprite) { return sprite.initWithFile(path); });
}

BrightenSprite* BrightenSprite::createWithTexture(engine::Texture2D* texture) {
    return engine::createAutoreleasedWith<BrightenSprite>(
        [&](BrightenSprite& sprite) { return sprite.initWithTexture(texture); });
}

void BrightenSprite::initShader() {
    engine::GLProgram* program = ShaderProgramManager::getInstance()->getProgram(ShaderProgramName::BrightenEffect);
    programState_ = engine::GLProgramState::create(program);
    if (programState_) programState_->setUniformFloat(kBrightness, 1.0f);
    running_ = false;
}

void BrightenSprite::setBrightness(float value) {
    current_ = value;
    if (programState_) programState_->setUniformFloat(kBrightness, value);
}

void BrightenSprite::startShine(float from, float to, float seconds) {
    if (!programState_) initShader();
    if (programState_) setGLProgramState(programState_.get());
    // -1 marks a base scale not yet taken. It is read once, because a shine that interrupts
    // another would read the popped scale: from a base of 0.8 the pop is 0.84, and taking that as
    // the base would pop to 0.882.
    if (baseScale_ == -1.0f) baseScale_ = getScale();
    from_ = from;
    to_ = to;
    duration_ = seconds;
    // Written as a negation so that NaN lands here too, and the division below never sees zero.
    if (!(seconds > 0.0f)) {
        // Nothing to ease over: the end look at once.
        rate_ = 0.0f;
        running_ = false;
        setBrightness(to);
        setScale(baseScale_);
        return;
    }
    setBrightness(from);
    // Brightness per second, negative when fading: 3 to 1 in 0.5 s gives -4, so a frame of 0.1 s
    // takes 3 to 2.6.
    rate_ = (to - from) / seconds;
    if (!running_) {
        running_ = true;
        scheduleUpdate();
    }
    setScale(static_cast<float>(baseScale_ * kPopFactor));
    runAction(engine::ScaleTo::create(seconds, baseScale_));
}

void BrightenSprite::update(float dt) {
    // The frame that reaches the end only clears running_; the next one unschedules here.
    if (!running_) {
        unscheduleUpdate();
        return;
    }
    float value = current_ + rate_ * dt;
    // Reaching the end counts too, so a shine from a value to itself ends.
    if ((to_ >= from_ && value >= to_) || (to_ < from_ && value <= to_)) {
        // A long frame can overshoot, so the value is set to the exact end.
        value = to_;
        running_ = false;
    }
    setBrightness(value);
}
