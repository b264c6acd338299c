#include "base/SweepLight.h"

#include "base/LayoutUtil.h"
#include "base/ResourceManager.h"
#include "base/TexturesConst.h"
#include "engine/base/Log.h"
#include "engine/core/CompositeActions.h"
#include "engine/core/InstantActions.h"
#include "engine/core/TransformActions.h"
#include "engine/render/BlendFunc.h"
#include "engine/render/ClippingNode.h"
#include "engine/render/Sprite.h"

SweepLight::~SweepLight() { ResourceManager::getInstance()->releaseResources(this); }

SweepLight* SweepLight::create(const std::string& picturePath) {
    return engine::createAutoreleasedWith<SweepLight>([&](SweepLight& light) {
        light._picturePath = picturePath;
        return light.init();
    });
}

bool SweepLight::init() {
    engine::Node::init();
    _stencil = engine::Sprite::create(_picturePath);
    if (!_stencil) QV_LOGE("SweepLight: no picture %s", _picturePath.c_str());
    _clipper = engine::ClippingNode::create(_stencil);
    _light = ResourceManager::getInstance()->createSprite(this, TexturesConst::EFFECT_SWEEP_LIGHT);
    if (_light) {
        _light->setBlendFunc(engine::BlendFunc{engine::BlendFunc::kDstColor, engine::BlendFunc::kOne});
        // Without a picture to clip to, the band would light up everything around it.
        _light->setVisible(_stencil != nullptr);
        _clipper->addChild(_light);
    }
    _clipper->setAlphaThreshold(ALPHA_THRESHOLD);
    addChild(_clipper);
    return true;
}

void SweepLight::setContentSize(const engine::Size& size) {
    engine::Node::setContentSize(size);
    if (!_clipper) return;
    LayoutUtil::layoutParentLeftBottom(_clipper);
    if (_light) LayoutUtil::layoutParentCenter(_light);
}

void SweepLight::startSweep(float delay, float sweepSeconds, float pauseSeconds) {
    runAction(engine::Sequence::create(
        {engine::DelayTime::create(delay),
         engine::CallFunc::create([this, sweepSeconds, pauseSeconds] { beginSweep(sweepSeconds, pauseSeconds); })}));
}

void SweepLight::beginSweep(float sweepSeconds, float pauseSeconds) {
    if (!_light) return;
    _light->stopAllActions();
    const float distance = 2.0f * _light->getContentSize().width + getContentSize().width;
    engine::Sprite* light = _light;
    auto* cycle = engine::Sequence::create({
        engine::CallFunc::create([light, distance] { light->setPosition(-distance / 2.0f, 0.0f); }),
        engine::MoveBy::create(sweepSeconds, engine::Vec2(distance, 0.0f)),
        engine::DelayTime::create(pauseSeconds),
    });
    _light->runAction(engine::RepeatForever::create(cycle));
}
