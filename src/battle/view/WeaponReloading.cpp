/*
 * Shows a reload as a bar filling from left to right, with a word that blinks from init on,
 * whether or not a fill runs. startAction plays the start sound and queues the fill in two parts
 * with the end sound between them. The running flag is not cleared when the bar is full: the owner
 * has to call endAction before another startAction takes effect.
 */
#include "battle/view/WeaponReloading.h"

#include "base/ResourceManager.h"
#include "base/SoundManager.h"
#include "base/SoundsConst.h"
#include "base/TexturesConst.h"
#include "base/UIHelper.h"
#include "engine/base/Ref.h"
#include "engine/core/AppearanceActions.h"
#include "engine/core/CompositeActions.h"
#include "engine/core/InstantActions.h"
#include "engine/core/ProgressActions.h"
#include "engine/render/ProgressTimer.h"
#include "engine/render/Sprite.h"

WeaponReloading* WeaponReloading::create(int battleIndex) {
    return engine::createAutoreleased<WeaponReloading>(battleIndex);
}

WeaponReloading::~WeaponReloading() { ResourceManager::getInstance()->releaseResources(this); }

bool WeaponReloading::init() {
    if (!Node::init()) return false;
    ResourceManager* resources = ResourceManager::getInstance();
    background_ = resources->createSprite(this, TexturesConst::RELOAD_BG, false);
    engine::Sprite* line = resources->createSprite(this, TexturesConst::RELOAD_LINE, false);
    engine::Sprite* word = resources->createSprite(this, TexturesConst::RELOAD_TXT, false);
    // All three pictures are required, and the check comes before any child is added.
    if (background_ == nullptr || line == nullptr || word == nullptr) return false;
    addChild(background_);
    setContentSize(background_->getContentSize());
    const engine::Size size = background_->getContentSize();
    const engine::Vec2 centre(size.width / 2, size.height / 2);
    background_->setPosition(centre);

    timer_ = engine::ProgressTimer::create(line);
    timer_->setType(engine::ProgressTimer::Type::Bar);
    timer_->setMidpoint(engine::Vec2(0, 1));
    // The bar changes in width only, growing from the left edge that the midpoint names.
    timer_->setBarChangeRate(engine::Vec2(1, 0));
    timer_->setReverseDirection(false);
    timer_->setPercentage(100);
    timer_->setPosition(centre);
    background_->addChild(timer_);

    word->setPosition(centre);
    background_->addChild(word);
    word->runAction(engine::RepeatForever::create(
        engine::Sequence::create({engine::FadeIn::create(0.4f), engine::FadeOut::create(0.4f)})));
    return true;
}

void WeaponReloading::startAction(float duration, float startPercent) {
    // A second call during a run is ignored completely, so neither the sound nor the fill starts
    // over.
    if (running_ || timer_ == nullptr) return;
    SoundManager::getInstance()->playEffect(SoundsConst::WEAPON_RELOAD_START, false);
    timer_->setPercentage(startPercent);
    // The end sound comes half a second before the bar is full, and only where it can be seen.
    const float filling = duration > 0.5f ? duration - 0.5f : 0.0f;
    // The split keeps the speed even for a fill from zero: a duration of 2 s reaches 75 percent
    // after 1.5 s, and the last 25 percent take the remaining 0.5 s.
    const float reached = duration > 0.5f ? filling * 100.0f / duration : 0.0f;
    timer_->runAction(engine::Sequence::create({
        engine::ProgressTo::create(filling, reached),
        engine::CallFunc::create([this] {
            if (UIHelper::isVisibleParent(this))
                SoundManager::getInstance()->playEffect(SoundsConst::WEAPON_RELOAD_END, false);
        }),
        engine::ProgressTo::create(0.5f, 100),
    }));
    running_ = true;
}

void WeaponReloading::endAction() {
    // Stopping the actions also drops an end sound that has not played yet. The bar keeps the
    // percentage it had until the next start sets a new one.
    if (timer_ != nullptr) timer_->stopAllActions();
    running_ = false;
}
