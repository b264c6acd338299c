/*
 * Animates one pooled damage number from its appearance to its return to the pool. reset sets the
 * text and colour and must come before show, which reads the critical flag for the size. The last
 * action of show calls showFinished, which offers the node to the pool and takes it off its
 * parent.
 */
#include "battle/view/FatalEffect.h"

#include "base/FontsConst.h"
#include "base/LabelEx.h"
#include "base/LabelManager.h"
#include "base/ResourceManager.h"
#include "base/util/MStringUtils.h"
#include "battle/view/RecycleManager.h"
#include "engine/base/Log.h"
#include "engine/core/AppearanceActions.h"
#include "engine/core/CompositeActions.h"
#include "engine/core/InstantActions.h"
#include "engine/core/TransformActions.h"

FatalEffect* FatalEffect::create(int battleIndex) { return engine::createAutoreleased<FatalEffect>(battleIndex); }

bool FatalEffect::init() {
    if (!Node::init()) return false;
    label_ = engine::Label::createWithBMFont(FontsConst::DAMAGE_NUMBER, "");
    if (!label_) {
        QV_LOGE("FatalEffect: no font %s; the label font draws the numbers", FontsConst::DAMAGE_NUMBER);
        label_ = LabelManager::createLabel("", 0, 30, engine::Color3B(255, 255, 255), false);
    }
    // Failing here lets reset use the label without a check.
    if (!label_) return false;
    addChild(label_);
    setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    setVisible(false);
    // show fades this node, not the label; without the cascade the digits would stay opaque.
    setCascadeOpacityEnabled(true);
    return true;
}

void FatalEffect::reset(int damage, bool critical) {
    damage_ = damage;
    critical_ = critical;
    label_->drawPageFromSheet();
    label_->setString(MStringUtils::toString(damage));
    label_->setColor(critical ? engine::Color3B(255, 0, 0) : engine::Color3B(255, 255, 255));
}

// The start is the middle of the box's top edge, in the parent's coordinates; without a node it is
// (0, 0). A box at (100, 200) of size 60 x 80 starts the number at (130, 280), and the jump ends
// at (160, 300).
void FatalEffect::show(engine::Node* node) {
    engine::Vec2 start;
    if (node) {
        const engine::Rect box = node->getBoundingBox();
        start = engine::Vec2(box.origin.x + box.size.width * 0.5f, box.origin.y + box.size.height);
    }
    setPosition(start);
    setVisible(true);
    // A reused node still has the faded opacity and the scale of its last run, so both are set
    // again before the new actions start.
    setOpacity(255);
    setScale(0);
    stopAllActions();
    // Three actions run side by side and each fills 0.5 seconds: 0.15 + 0.35 for the scale, 0.5
    // for the jump, 0.3 + 0.2 for the fade. Change them together, or the callback cuts the others
    // short.
    runAction(engine::Sequence::create(
        {engine::ScaleTo::create(0.15f, critical_ ? 1.75f : 1.0f), engine::DelayTime::create(0.35f)}));
    runAction(engine::JumpTo::create(0.5f, engine::Vec2(start.x + 30, start.y + 20), 10, 1));
    runAction(engine::Sequence::create({engine::DelayTime::create(0.3f), engine::FadeOut::create(0.2f),
                                        engine::CallFunc::create([this] { showFinished(); })}));
}

void FatalEffect::showFinished() {
    // The pool's reference keeps the node alive through its removal.
    if (RecycleManager* pool = RecycleManager::getInstance(battleIndex_)) {
        pool->recyleNode(RecycleManager::KIND_FATAL, 0, this);
    }
    stopAllActions();
    removeFromParent();
}

FatalEffect::~FatalEffect() { ResourceManager::getInstance()->releaseResources(this); }
