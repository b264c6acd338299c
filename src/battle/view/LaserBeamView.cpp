/*
 * Turns the state of each beam's model into sprites, sounds, shakes and a tint of the field.
 * updateData polls the model for position, angle, status and shake count, and setStatus acts when
 * the status changes. The beam and its backdrop hang in the battle's container rather than under
 * the unit, so the unit holds references and removes them itself. initSprites must run before
 * updateData, which uses both sprites unchecked.
 */
#include "battle/view/LaserBeamView.h"

#include "base/SkeletonAnimationExt.h"
#include "base/SoundManager.h"
#include "base/SoundsConst.h"
#include "base/SpinesConst.h"
#include "base/TexturesConst.h"
#include "battle/model/LaserBeamModel.h"
#include "battle/view/BattleSpriteMgr.h"
#include "battle/view/SkillViewKit.h"
#include "battle/view/ViewSprites.h"
#include "engine/core/AppearanceActions.h"
#include "engine/core/CompositeActions.h"
#include "engine/render/BlendFunc.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/render/Sprite.h"

// Deleting the unit would not take its sprites out of the container, so they are removed here. The
// sound is stopped too, for a unit that goes while still in LOOP.
LaserBeamUnit::~LaserBeamUnit() {
    for (engine::Node* node : {static_cast<engine::Node*>(beam_.get()), static_cast<engine::Node*>(backdrop_.get())}) {
        if (node && node->getParent()) node->removeFromParent();
    }
    if (loopSound_ != 0) SoundManager::getInstance()->stopEffect(loopSound_);
}

void LaserBeamUnit::initSprites() {
    engine::Node* container = skill_view::container(battleId_);
    const engine::Vec2 at = getModel() ? getModel()->getPosition() : engine::Vec2();
    beam_ = skill_view::skeleton(SpinesConst::LASER_BEAM[1]);
    if (container) container->addChild(beam_.get(), 1024);
    beam_->setPosition(at);
    status_ = 0;
    beam_->setBlendFunc(engine::BlendFunc::additive());
    beam_->setScale(1.3f, 1.5f);
    backdrop_ = view_sprites::scale9(TexturesConst::LASER_BEAM_BG, 1024, 420, 210, 1, 20, 1);
    backdrop_->setContentSize(engine::Size(1500, 420));
    backdrop_->setBlendFunc(engine::BlendFunc::brighten());
    if (container) container->addChild(backdrop_.get(), 1025);
    // 0.14 of the 1500 width puts the pivot 210 from the left edge, so the backdrop turns about a
    // point near its start and not about its middle.
    backdrop_->setAnchorPoint(engine::Vec2(0.14f, 0.5f));
    backdrop_->setPosition(beam_->getPosition());
    backdrop_->setVisible(false);
    backdrop_->setColor(engine::Color3B(0, 180, 255));
    backdrop_->runAction(engine::RepeatForever::create(
        engine::Sequence::create({engine::FadeTo::create(0.1f, 127), engine::FadeIn::create(0.1f)})));
    // A laser unit model's own vertical scale replaces the 1.5 set above.
    if (const auto* model = dynamic_cast<const LaserBeamUnitModel*>(getModel())) beam_->setScaleY(model->getScaleY());
    loopSound_ = 0;
}

void LaserBeamUnit::updateData() {
    const auto* model = dynamic_cast<const LaserBeamUnitModel*>(getModel());
    if (!model) return;
    beam_->setPosition(model->getPosition());
    beam_->setRotation(model->getAngle());
    backdrop_->setRotation(beam_->getRotation());
    backdrop_->setPosition(beam_->getPosition());
    setStatus(model->getStatus());
    // Shakes are counted, not flagged, so none is lost between two updates: with 1 shown and 3 in
    // the model, this pass shakes twice.
    while (shakesShown_ < model->getShakeCount()) {
        skill_view::shake(battleId_, 3);
        ++shakesShown_;
    }
}

// updateData passes the status in at every update. Without the early return each call would
// restart the animation and start another looping sound.
void LaserBeamUnit::setStatus(int status) {
    if (status == status_) return;
    switch (status) {
        case GATHER:
            skill_view::playOptional(beam_.get(), "jiguang_juqi", false);
            skill_view::sound(battleId_, SoundsConst::LASER_SKILL_GATHER);
            break;
        case LOOP:
            backdrop_->setVisible(true);
            skill_view::playOptional(beam_.get(), "jiguang_xunhuan_skill", true);
            // The id is kept because a looping sound plays on until END or the destructor stops
            // it.
            loopSound_ = skill_view::sound(battleId_, SoundsConst::LASER_SKILL_SHOOTING, true);
            break;
        case END:
            skill_view::playOptional(beam_.get(), "jiguang_xiaosan_skill", false);
            if (loopSound_ != 0) SoundManager::getInstance()->stopEffect(loopSound_);
            // Zero marks the loop as stopped, so the destructor does not stop it a second time.
            loopSound_ = 0;
            skill_view::sound(battleId_, SoundsConst::LASER_SKILL_FINISH);
            break;
        default:
            break;
    }
    status_ = status;
    if (status == END) {
        remove(0.5f);
        backdrop_->runAction(engine::FadeOut::create(0.5f));
        // 255 gives the field its full colour back; the 178 used for GATHER leaves about 70
        // percent of it.
        tintField(255, 0.4f);
    } else if (status == GATHER) {
        tintField(178, 0.6f);
    }
}

void LaserBeamUnit::tintField(uint8_t level, float seconds) {
    BattleSpriteMgr* registry = BattleSpriteMgr::getInstance(battleId_);
    if (!registry) return;
    for (engine::Node* node : {registry->getContainer(), static_cast<engine::Node*>(registry->getWall())}) {
        if (node) node->runAction(engine::TintTo::create(seconds, level, level, level));
    }
}

void LaserBeam::updateData() {
    // New units come from the factory, and their draw order follows from each unit's y.
    syncUnits([] { return engine::createAutoreleased<LaserBeamUnit>(); },
              [](const SkillUnitEntry& unit) { return unitOrder(unit.position.y, 0); }, false);
}
