/*
 * Draws five strike skills: a flight where the skill has one, then the burst. A skill sprite's
 * updateData hands syncUnits a factory and a draw order; each unit builds its nodes in
 * initSprites, times any flight by the model's delay, and polls the model in updateData. The model
 * decides the moment of impact, not the end of the flight action, and bombed_ makes the burst
 * happen once. Some skeletons hang in the battle container instead of under the unit, so the
 * unit's destructor removes them.
 */
#include "battle/view/StrikeSkillViews.h"

#include <cmath>

#include "base/ParabolaTo.h"
#include "base/PlistsConst.h"
#include "base/SkeletonAnimationExt.h"
#include "base/SoundsConst.h"
#include "base/SpinesConst.h"
#include "base/TexturesConst.h"
#include "base/util/EventDef.h"
#include "battle/model/GrenadeModel.h"
#include "battle/model/HeavyBombModel.h"
#include "battle/model/LightningModel.h"
#include "battle/model/LiquidNitrogenModel.h"
#include "battle/model/NapalmModel.h"
#include "battle/view/SkillViewKit.h"
#include "engine/core/AppearanceActions.h"
#include "engine/core/CompositeActions.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/InstantActions.h"
#include "engine/core/TransformActions.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/skeleton/AnimationState.h"

namespace {

constexpr float PARABOLA_GRAVITY = -2500;
constexpr float DOWN_SCALE = 1.3f;
constexpr float DEGREES = 57.29578f;

template <class Model>
const Model* unitAs(const SkillUnitNode& node) {
    return dynamic_cast<const Model*>(node.getModel());
}

// The parent test covers a node that was never added, for want of a container, and one that has
// already removed itself, as the napalm fire does after its fade.
void dropFromContainer(engine::Node* node) {
    if (node && node->getParent()) node->removeFromParent();
}

// atan2 counts counter-clockwise and the result is negated for setRotation: a target at (100, 100)
// from the start gives -45.
float towardDegrees(engine::Vec2 from, engine::Vec2 to) { return -std::atan2(to.y - from.y, to.x - from.x) * DEGREES; }

}  // namespace

// ---- the down-and-up bursts

DownUpBurstUnit::~DownUpBurstUnit() { dropFromContainer(down_.get()); }

// down_ goes into the battle container and up_ under the unit, so the two halves can lie at
// different depths. Without a container down_ is still held by the unit, and burst works on it
// unseen.
void DownUpBurstUnit::buildSkeletons(const char* json) {
    bombed_ = false;
    down_ = skill_view::skeleton(json);
    if (engine::Node* container = skill_view::container(battleId_)) container->addChild(down_.get());
    up_ = skill_view::skeleton(json);
    addChild(up_);
    down_->setScale(DOWN_SCALE);
    up_->setScale(down_->getScale());
}

// Callers move the unit to the impact first: down_ is placed by the given point, but up_ and the
// light on it follow the unit's own position. The light also takes on up_'s scale of 1.3.
void DownUpBurstUnit::burst(const engine::Vec2& at, const char* downAnimation, const char* upAnimation,
                            const char* soundPath, float lightSeconds) {
    down_->setPosition(at);
    skill_view::playOptional(down_.get(), downAnimation, false);
    skill_view::playOptional(up_, upAnimation, false);
    skill_view::sound(battleId_, soundPath);
    bombed_ = true;
    skill_view::shake(battleId_, 5);
    skill_view::impactLight(this, up_, lightSeconds);
}

// ---- grenade

void GrenadeUnit::initSprites() {
    buildSkeletons(SpinesConst::GRENADE_EXPLODE[1]);
    grenade_ = skill_view::picture(this, TexturesConst::GRENADE);
    grenade_->setScale(0.5f);
    addChild(grenade_);
    if (const auto* model = unitAs<GrenadeUnitModel>(*this)) {
        const float delay = model->getDelay();
        grenade_->setPosition(model->getSrcPos());
        grenade_->runAction(
            engine::Spawn::create({ParabolaTo::create(delay, model->getSrcPos(), model->getDest(), PARABOLA_GRAVITY),
                                   engine::RotateBy::create(delay, 360)}));
    }
}

void GrenadeUnit::updateData() {
    const SkillUnitModel* model = getModel();
    if (!model || !model->isFinished() || bombed_) return;
    setPosition(model->getPosition());
    grenade_->setVisible(false);
    bomb();
}

void GrenadeUnit::bomb() {
    burst(getModel() ? getModel()->getPosition() : getPosition(), "shouliudan_down", "shouliudan_up",
          SoundsConst::BOMB_2, 0.5f);
    engine::Vec2 where = getPosition();
    // Listeners get a pointer to a local variable, so one that needs the position later has to
    // copy it during the dispatch.
    engine::EventDispatcher::getInstance().dispatchCustom(EventDef::night_bomb, &where);
    // The grenade sets no skeleton listener, so its removal is requested here with a delay.
    remove(REMOVE_DELAY);
}

// ---- lightning

void LightningUnit::initSprites() {
    buildSkeletons(SpinesConst::LIGHTNING[1]);
    up_->setEndListener([this](engine::TrackEntry* entry) { onAnimationFinished(entry); });
}

void LightningUnit::updateData() {
    const SkillUnitModel* model = getModel();
    if (!model || !model->isFinished() || bombed_) return;
    setPosition(model->getPosition());
    bomb();
}

void LightningUnit::bomb() {
    burst(getModel() ? getModel()->getPosition() : getPosition(), "skill_down", "skill_up", SoundsConst::LIGHTNING,
          0.5f);
}

// ---- liquid nitrogen

void LiquidNitrogenUnit::initSprites() {
    buildSkeletons(SpinesConst::LIQUID_NITROGEN[1]);
    // down_ sits in the container but its listener points at the unit, so it must not play on
    // after the unit is gone; the destructor takes it off.
    down_->setCompleteListener([this](engine::TrackEntry* entry) { onAnimationFinished(entry); });
    shell_ = skill_view::picture(this, TexturesConst::LIQUIDNITROGEN_BULLET);
    addChild(shell_);
    trail_ = skill_view::particles(PlistsConst::LIQUIDNITROGEN_TRACK[0]);
    if (trail_) addChild(trail_);
    if (const auto* model = unitAs<LiquidNitrogenUnitModel>(*this)) {
        const engine::Vec2 start(model->getSrcX(), model->getSrcY());
        const float delay = model->getDelay();
        if (trail_) {
            trail_->setPosition(start);
            // The trail needs its own ParabolaTo, since an action drives one node; equal start,
            // end, time and gravity keep it on the shell's path.
            trail_->runAction(ParabolaTo::create(delay, start, model->getDest(), PARABOLA_GRAVITY));
        }
        shell_->setPosition(start);
        shell_->runAction(engine::Spawn::create({ParabolaTo::create(delay, start, model->getDest(), PARABOLA_GRAVITY),
                                                 engine::RotateBy::create(delay, 360)}));
    }
}

void LiquidNitrogenUnit::updateData() {
    const SkillUnitModel* model = getModel();
    if (!model || !model->isFinished() || bombed_) return;
    setPosition(model->getDest());
    shell_->setVisible(false);
    if (trail_) trail_->stopSystem();
    bomb();
}

void LiquidNitrogenUnit::bomb() {
    burst(getModel() ? getModel()->getDest() : getPosition(), "skill_down", "skill_up", SoundsConst::LIQUID_NITROGEN,
          0.8f);
}

// ---- heavy bomb

HeavyBombUnit::~HeavyBombUnit() {
    for (auto& explosion : explosions_) dropFromContainer(explosion.get());
}

void HeavyBombUnit::initSprites() {
    bombed_ = false;
    engine::Node* container = skill_view::container(battleId_);
    for (auto& explosion : explosions_) {
        explosion = skill_view::skeleton(SpinesConst::DAODANYU[1]);
        if (container) container->addChild(explosion.get());
        explosion->setScale(2.5f);
        // A plain pointer, because a RefPtr captured by the listener would let the skeleton hold
        // itself and never be freed.
        SkeletonAnimationExt* self = explosion.get();
        explosion->setCompleteListener([self](engine::TrackEntry*) { self->setVisible(false); });
    }
    missile_ = skill_view::picture(this, TexturesConst::HEAVYCANNON_SKILL_BULLET);
    addChild(missile_);
    if (const auto* model = unitAs<HeavyBombUnitModel>(*this)) {
        missile_->setPosition(model->getSrcPos());
        missile_->setRotation(towardDegrees(model->getSrcPos(), model->getPosition()));
        missile_->runAction(engine::MoveTo::create(model->getDelay(), model->getPosition()));
    }
    // The missile is a child but its path uses the model's positions, so the unit stays at the
    // origin during the flight.
    setPosition(0, 0);
}

void HeavyBombUnit::updateData() {
    const SkillUnitModel* model = getModel();
    if (!model || !model->isFinished() || bombed_) return;
    setPosition(model->getPosition());
    // Moving the unit shifts the missile too: having arrived at (300, 200) inside the unit, it
    // would now show at (600, 400), so it is hidden.
    missile_->setVisible(false);
    bomb();
}

void HeavyBombUnit::bomb() {
    const engine::Vec2 at = getModel() ? getModel()->getPosition() : getPosition();
    const float offsets[EXPLOSIONS] = {130, 0, -130};
    for (int i = 0; i < EXPLOSIONS; ++i) {
        SkeletonAnimationExt* explosion = explosions_[i].get();
        explosion->setPosition(at.x, at.y + offsets[i]);
        // The depth comes from the impact's y, not from the offset one: at y = 400 the explosions
        // stand at 530, 400 and 270, yet each gets depth 600. A lower impact gets a higher depth
        // and is drawn in front.
        if (explosion->getParent()) explosion->getParent()->reorderChild(explosion, static_cast<int>(1000 - at.y));
        skill_view::playOptional(explosion, "daodanyu", false);
    }
    skill_view::sound(battleId_, SoundsConst::BOMB_3);
    bombed_ = true;
    skill_view::shake(battleId_, 7);
}

// ---- napalm

NapalmUnit::~NapalmUnit() { dropFromContainer(fire_.get()); }

void NapalmUnit::initSprites() {
    bombed_ = faded_ = false;
    fire_ = skill_view::skeleton(SpinesConst::RANSHAODAN[1]);
    fire_->setCompleteListener([this](engine::TrackEntry* entry) { onAnimationFinished(entry); });
    if (engine::Node* container = skill_view::container(battleId_)) container->addChild(fire_.get());
    shell_ = skill_view::picture(this, TexturesConst::NAPALM_BULLET);
    addChild(shell_);
    if (const auto* model = unitAs<NapalmUnitModel>(*this)) {
        const engine::Vec2 start(model->getSrcX(), model->getSrcY());
        shell_->setRotation(towardDegrees(start, model->getPosition()));
        // Here the unit itself flies with the shell at its origin, unlike the heavy bomb, whose
        // child moves.
        setPosition(start);
        runAction(engine::MoveTo::create(model->getDelay(), model->getPosition()));
    }
}

void NapalmUnit::updateData() {
    const auto* model = unitAs<NapalmUnitModel>(*this);
    if (!model) return;
    if (model->isBombed() && !bombed_) {
        // The flight may still be running when the model reports the hit; left alone, its MoveTo
        // would pull the unit off the position set next.
        stopAllActions();
        setPosition(model->getPosition());
        shell_->setVisible(false);
        bomb();
    }
    // A separate test, so a model that is bombed and finished by the same update still bursts and
    // then fades. faded_ keeps later updates from starting the fade again.
    if (!faded_ && model->isFinished()) {
        faded_ = true;
        fire_->runAction(engine::Sequence::create({engine::FadeOut::create(0.3f), engine::RemoveSelf::create()}));
    }
}

void NapalmUnit::bomb() {
    fire_->setPosition(getModel() ? getModel()->getPosition() : getPosition());
    skill_view::playOptional(fire_.get(), "chuxian_play", false);
    skill_view::sound(battleId_, SoundsConst::BLAST);
    bombed_ = true;
    skill_view::shake(battleId_, 5);
    skill_view::impactLight(this, fire_.get(), 0.8f);
}

void NapalmUnit::onAnimationFinished(engine::TrackEntry* entry) {
    // The complete event also fires after each pass of a loop, so the name test lets only the
    // opening animation start the repeating one.
    if (entry && entry->getAnimation() && entry->getAnimation()->name == "chuxian_play") {
        skill_view::playOptional(fire_.get(), "xunhuan_play", true);
    }
}

// ---- skill sprites

void Grenade::updateData() {
    SkillNode::updateData();
    // The cast is also the null test: without a grenade model the units are left as they are.
    if (!dynamic_cast<const GrenadeModel*>(getModel())) return;
    syncUnits([] { return engine::createAutoreleased<GrenadeUnit>(); },
              [](const SkillUnitEntry& unit) { return unitOrder(unit.position.y, 0); }, true);
}

void HeavyBomb::updateData() {
    SkillNode::updateData();
    if (!dynamic_cast<const HeavyBombModel*>(getModel())) return;
    syncUnits([] { return engine::createAutoreleased<HeavyBombUnit>(); },
              [](const SkillUnitEntry& unit) { return unitOrder(unit.position.y, 0); }, false);
}

void Lightning::updateData() {
    SkillNode::updateData();
    if (!dynamic_cast<const LightningModel*>(getModel())) return;
    syncUnits([] { return engine::createAutoreleased<LightningUnit>(); },
              [](const SkillUnitEntry& unit) { return unitOrder(unit.position.y, 0); }, false);
}

void LiquidNitrogen::updateData() {
    SkillNode::updateData();
    if (!dynamic_cast<const LiquidNitrogenModel*>(getModel())) return;
    // The 80 given to unitOrder, also used by napalm, sets these units apart in draw order from
    // grenade, heavy bomb and lightning, which pass 0.
    syncUnits([] { return engine::createAutoreleased<LiquidNitrogenUnit>(); },
              [](const SkillUnitEntry& unit) { return unitOrder(unit.position.y, 80); }, false);
}

void Napalm::updateData() {
    SkillNode::updateData();
    if (!dynamic_cast<const NapalmModel*>(getModel())) return;
    syncUnits([] { return engine::createAutoreleased<NapalmUnit>(); },
              [](const SkillUnitEntry& unit) { return unitOrder(unit.position.y, 80); }, false);
}
