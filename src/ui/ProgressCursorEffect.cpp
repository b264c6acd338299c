/*
 * Places a glowing head and a star emitter at the node's origin and adjusts both to the bar's
 * fill. setLength only stores its value, so it must come before the setPercent call that should
 * use it; with length 0 no stars are emitted.
 */
#include "ui/ProgressCursorEffect.h"

#include <algorithm>

#include "base/LayoutUtil.h"
#include "base/PlistsConst.h"
#include "base/ResourceManager.h"
#include "base/TexturesConst.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"

using namespace engine;

ProgressCursorEffect::~ProgressCursorEffect() { ResourceManager::getInstance()->releaseResources(this); }

bool ProgressCursorEffect::init() {
    if (!Node::init()) return false;
    head_ = ResourceManager::getInstance()->createSprite(this, TexturesConst::PROGRESS_LABEL_HEAD);
    stars_ = ParticleSystem::create(PlistsConst::PROGRESS_LABEL_STAR[0]);
    if (head_ == nullptr || stars_ == nullptr) return false;
    head_->setBlendFunc(BlendFunc::additive());
    addChild(head_);
    addChild(stars_, 1);
    LayoutUtil::layoutParentCenter(head_, 0, 0);
    LayoutUtil::layoutParentCenter(stars_, 0, 0);
    maxRate_ = stars_->getEmissionRate();
    return true;
}

void ProgressCursorEffect::setPercent(float percent) {
    // Length 300 at 50 percent and scale 1 gives 150 / 30 = 5 stars per second, capped at the rate
    // loaded with the effect.
    stars_->setEmissionRate(std::min(maxRate_, percent * length_ / 100.0f * stars_->getScale() / 30.0f));
    // The head ends at the fill point and, on a bar of known length, never starts before the
    // bar does: its light stays on the bar.
    const float half = head_->getContentSize().width * head_->getScaleX() / 2;
    float offset = -half;
    // With a head 100 wide on a bar of 300, 10 percent is a fill of 30: the offset is 50 - 30 =
    // 20, and the head's left edge sits at -30, the bar's start.
    if (length_ > 0) offset = std::max(offset, half - length_ * percent / 100.0f);
    head_->setPosition(offset, 0);
    setVisible(percent != 0.0f && percent != 100.0f);
}

float ProgressCursorEffect::getHeight() const { return head_->getContentSize().height; }

void ProgressCursorEffect::setScale(float scale) {
    // Before init there are no children to scale.
    if (stars_ == nullptr) return;
    stars_->setScale(scale);
    head_->setScaleY(scale);
}
