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
    _programState = engine::GLProgramState::create(program);
    if (_programState) _programState->setUniformFloat(kBrightness, 1.0f);
    _running = false;
}

void BrightenSprite::setBrightness(float value) {
    _current = value;
    if (_programState) _programState->setUniformFloat(kBrightness, value);
}

void BrightenSprite::startShine(float from, float to, float seconds) {
    if (!_programState) initShader();
    if (_programState) setGLProgramState(_programState.get());
    if (_baseScale == -1.0f) _baseScale = getScale();
    _from = from;
    _to = to;
    _duration = seconds;
    if (!(seconds > 0.0f)) {
        // Nothing to ease over: the end look at once.
        _rate = 0.0f;
        _running = false;
        setBrightness(to);
        setScale(_baseScale);
        return;
    }
    setBrightness(from);
    _rate = (to - from) / seconds;
    if (!_running) {
        _running = true;
        scheduleUpdate();
    }
    setScale(static_cast<float>(_baseScale * kPopFactor));
    runAction(engine::ScaleTo::create(seconds, _baseScale));
}

void BrightenSprite::update(float dt) {
    if (!_running) {
        unscheduleUpdate();
        return;
    }
    float value = _current + _rate * dt;
    // Reaching the end counts too, so a shine from a value to itself ends.
    if ((_to >= _from && value >= _to) || (_to < _from && value <= _to)) {
        value = _to;
        _running = false;
    }
    setBrightness(value);
}
