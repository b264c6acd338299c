/*
 * Clips a band of light to the shape of a picture and moves it across in an endless cycle. init
 * builds the clipping node with the picture as stencil and the band as its child, setContentSize
 * places both, and startSweep waits before beginSweep starts the movement. The distance is
 * measured when beginSweep runs, so the node's size has to be set before the delay ends.
 */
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

// The band sprite was requested with this node as owner, so its resources are given back under the
// same key.
SweepLight::~SweepLight() { ResourceManager::getInstance()->releaseResources(this); }

SweepLight* SweepLight::create(const std::string& picturePath) {
    return engine::createAutoreleasedWith<SweepLight>([&](SweepLight& light) {
        // Set before init(), which loads the stencil from this path.
        light.picturePath_ = picturePath;
        return light.init();
    });
}

bool SweepLight::init() {
    engine::Node::init();
    stencil_ = engine::Sprite::create(picturePath_);
    if (!stencil_) QV_LOGE("SweepLight: no picture %s", picturePath_.c_str());
    clipper_ = engine::ClippingNode::create(stencil_);
    light_ = ResourceManager::getInstance()->createSprite(this, TexturesConst::EFFECT_SWEEP_LIGHT);
    if (light_) {
        light_->setBlendFunc(engine::BlendFunc::brighten());
        // Without a picture to clip to, the band would light up everything around it.
        light_->setVisible(stencil_ != nullptr);
        clipper_->addChild(light_);
    }
    clipper_->setAlphaThreshold(ALPHA_THRESHOLD);
    addChild(clipper_);
    return true;
}

void SweepLight::setContentSize(const engine::Size& size) {
    engine::Node::setContentSize(size);
    // The size may be set before init() has built the clipping node; then there is nothing to
    // place yet.
    if (!clipper_) return;
    LayoutUtil::layoutParentLeftBottom(clipper_);
    if (light_) LayoutUtil::layoutParentCenter(light_);
}

void SweepLight::startSweep(float delay, float sweepSeconds, float pauseSeconds) {
    runAction(engine::Sequence::create(
        {engine::DelayTime::create(delay),
         engine::CallFunc::create([this, sweepSeconds, pauseSeconds] { beginSweep(sweepSeconds, pauseSeconds); })}));
}

void SweepLight::beginSweep(float sweepSeconds, float pauseSeconds) {
    if (!light_) return;
    // Ends an earlier endless cycle, so that two of them never move the band together.
    light_->stopAllActions();
    // Leaves half a band width of free space on each side. With a band 100 wide and a node 300
    // wide the distance is 500: the centre travels from -250 to 250, and the band's right edge
    // starts at -200, outside the picture's edge at -150.
    const float distance = 2.0f * light_->getContentSize().width + getContentSize().width;
    engine::Sprite* light = light_;
    // Each round first puts the band back at the left, because MoveBy is relative and would
    // otherwise carry it further right every time. The pause comes after the move, so the band
    // waits outside the picture.
    auto* cycle = engine::Sequence::create({
        engine::CallFunc::create([light, distance] { light->setPosition(-distance / 2.0f, 0.0f); }),
        engine::MoveBy::create(sweepSeconds, engine::Vec2(distance, 0.0f)),
        engine::DelayTime::create(pauseSeconds),
    });
    light_->runAction(engine::RepeatForever::create(cycle));
}
