/*
 * Runs the crosshair as three additive sprites whose actions form one timed aim, and draws the
 * tracer of a shot. The target is held as a sequence id and resolved through the battle's sprites,
 * so setBattleId has to come before setTarget. startAim plays the sequence; stopAim ends it,
 * detaches from the monster and hides the node, and update calls it once the target's status is
 * DIE. The tracer lives in the battle container, apart from the crosshair's own children.
 */
#include "battle/view/SnipeAim.h"

#include "base/ResourceManager.h"
#include "base/TexturesConst.h"
#include "battle/model/MonsterStatus.h"
#include "battle/view/Monster.h"
#include "battle/view/SkillViewKit.h"
#include "engine/core/AppearanceActions.h"
#include "engine/core/CompositeActions.h"
#include "engine/core/InstantActions.h"
#include "engine/core/TransformActions.h"
#include "engine/render/BlendFunc.h"
#include "engine/render/DrawNode.h"
#include "engine/render/Sprite.h"

namespace {
const engine::Color3B kRed(255, 0, 0);
}  // namespace

SnipeAim* SnipeAim::create() { return engine::createAutoreleased<SnipeAim>(); }

// The tracer is a child of the container, so it would stay there after the crosshair if it were
// not taken off here.
SnipeAim::~SnipeAim() {
    if (track_ && track_->getParent()) track_->removeFromParent();
    ResourceManager::getInstance()->releaseResources(this);
}

bool SnipeAim::init() {
    if (!Node::init()) return false;
    inner_ = skill_view::picture(this, TexturesConst::CROSSHAIR_CIRCLE_IN);
    outer_ = skill_view::picture(this, TexturesConst::CROSSHAIR_CIRCLE_OUT);
    cross_ = skill_view::picture(this, TexturesConst::CROSSHAIR_CROSS);
    for (engine::Sprite* part : {inner_, outer_, cross_}) {
        part->setBlendFunc(engine::BlendFunc::additive());
        addChild(part);
    }
    return true;
}

void SnipeAim::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

void SnipeAim::update(float) {
    Monster* target = getTarget();
    if (target && target->getStatus() == static_cast<int>(MonsterStatus::DIE)) stopAim();
}

Monster* SnipeAim::getTarget() const {
    return targetSeqId_ < 0 ? nullptr : skill_view::monster(battleId_, targetSeqId_);
}

// The old target is looked up before the id changes, since getTarget reads targetSeqId_; -1 stands
// for no target.
void SnipeAim::setTarget(Monster* monster) {
    if (Monster* previous = getTarget()) previous->detachNode(this);
    targetSeqId_ = monster ? monster->getSeqId() : -1;
    if (monster) monster->attachNode(this);
}

// Sets the start state but stops no running actions, so a restart needs stopAim first, as
// SnipeTower::onLockTarget does through onLostTarget.
void SnipeAim::startAim(Callback callback) {
    setVisible(true);
    inner_->setOpacity(0);
    inner_->setRotation(0);
    inner_->setScale(1);
    inner_->setColor(engine::Color3B::WHITE);
    cross_->setOpacity(0);
    cross_->runAction(engine::FadeIn::create(0.5f));
    outer_->setOpacity(0);
    outer_->setScale(1);
    outer_->runAction(engine::Spawn::create({engine::ScaleTo::create(1.0f, 0.65f), engine::FadeIn::create(0.1f)}));
    engine::Sprite* inner = inner_;
    auto tint = [inner](const engine::Color3B& color) {
        return engine::CallFunc::create([inner, color] { inner->setColor(color); });
    };
    // One second of closing in, then red at 1.1 s, white at 1.15, red at 1.2, white at 1.25 and
    // red at 1.3, held for 0.6 s until the callback at 1.9 s.
    inner_->runAction(engine::Sequence::create(
        {engine::Spawn::create(
             {engine::ScaleTo::create(1.0f, 0.65f), engine::FadeIn::create(0.1f), engine::RotateTo::create(1.0f, 90)}),
         engine::DelayTime::create(0.1f), tint(kRed), engine::DelayTime::create(0.05f), tint(engine::Color3B::WHITE),
         engine::DelayTime::create(0.05f), tint(kRed), engine::DelayTime::create(0.05f), tint(engine::Color3B::WHITE),
         engine::DelayTime::create(0.05f), tint(kRed), engine::DelayTime::create(0.6f),
         engine::CallFunc::create([this, callback] {
             if (callback) callback(this);
         })}));
}

void SnipeAim::stopAim() {
    cross_->stopAllActions();
    inner_->stopAllActions();
    outer_->stopAllActions();
    setTarget(nullptr);
    setVisible(false);
}

void SnipeAim::showTrack() {
    if (!track_) {
        engine::Node* container = skill_view::container(battleId_);
        if (!container) return;
        track_ = engine::DrawNode::create(2.0f);
        container->addChild(track_.get(), 1024);
    }
    // The node is reused for each shot. The last fade leaves it transparent, and an unfinished one
    // would go on dimming the new line, hence the opacity reset here and stopAllActions below.
    track_->setOpacity(255);
    track_->clear();
    track_->drawSegment(srcPos_, getPosition(), 1.5f, engine::Color4F(1.0f, 0.7f, 0.7f, 1.0f));
    track_->stopAllActions();
    track_->runAction(engine::FadeOut::create(0.2f));
}
