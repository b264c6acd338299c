/*
 * Draws each rocket from its unit model: updateData copies rotation and position, and the first
 * call that finds the model finished sets off the explosion. The marker is not a child of the
 * rocket but sits in the battle's container, so the unit holds a reference to it and has to remove
 * it itself.
 */
#include "battle/view/RocketBarrageView.h"

#include "base/PlistsConst.h"
#include "base/SkeletonAnimationExt.h"
#include "base/SoundsConst.h"
#include "base/SpinesConst.h"
#include "base/TexturesConst.h"
#include "battle/model/MonsterStatus.h"
#include "battle/model/RocketBarrageModel.h"
#include "battle/view/Monster.h"
#include "battle/view/SkillViewKit.h"
#include "engine/core/AppearanceActions.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"

namespace {

constexpr int kRocketOrder = 1001;

}  // namespace

RocketBarrageUnit::~RocketBarrageUnit() {
    // Covers a unit destroyed before its bomb; the container would otherwise keep the marker.
    if (marker_ && marker_->getParent()) marker_->removeFromParent();
}

void RocketBarrageUnit::initSprites() {
    bombed_ = false;
    explosion_ = skill_view::skeleton(SpinesConst::EXPLODE[1]);
    explosion_->setVisible(false);
    explosion_->setScale(2.5f);
    explosion_->setPosition(-20, -20);
    addChild(explosion_);
    rocket_ = skill_view::picture(this, TexturesConst::ROCKET);
    addChild(rocket_);
    if ((smoke_ = skill_view::particles(PlistsConst::ROCKET_SMOKE[0]))) {
        addChild(smoke_);
        const engine::Size size = rocket_->getContentSize();
        // Half a rocket's width to the left of its position: for a width of 40 and x = 0, the
        // smoke sits at -20.
        smoke_->setPosition(rocket_->getPositionX() - size.width / 2, rocket_->getPositionY());
    }
    // Must come before initAim, which looks the monster up by this id.
    if (const auto* model = dynamic_cast<const RocketBarrageUnitModel*>(getModel())) targetId_ = model->getTargetId();
    initAim();
}

void RocketBarrageUnit::initAim() {
    marker_ = skill_view::picture(this, TexturesConst::SNIPE_AIM);
    if (engine::Node* container = skill_view::container(battleId_)) container->addChild(marker_.get());
    Monster* monster = skill_view::monster(battleId_, targetId_);
    if (monster && monster->getStatus() != static_cast<int>(MonsterStatus::DIE)) {
        skill_view::placeOnHead(marker_.get(), *monster);
        monster->attachNode(marker_.get());
    }
    marker_->setOpacity(0);
    marker_->runAction(engine::FadeIn::create(0.1f));
}

void RocketBarrageUnit::updateData() {
    const SkillUnitModel* model = getModel();
    if (!model) return;
    if (const auto* rocket = dynamic_cast<const RocketBarrageUnitModel*>(model)) setRotation(rocket->getRotation());
    setPosition(model->getPosition());
    // The model can stay finished over several updates; the flag limits explosion, sound and shake
    // to one.
    if (model->isFinished() && !bombed_) bomb();
}

void RocketBarrageUnit::bomb() {
    rocket_->setVisible(false);
    explosion_->setVisible(true);
    skill_view::playOptional(explosion_, "animation", false);
    if (smoke_) smoke_->stopSystem();
    skill_view::sound(battleId_, SoundsConst::BOMB_1);
    bombed_ = true;
    skill_view::shake(battleId_, 3);
    // The monster lets go of the marker before it leaves the container.
    if (Monster* monster = skill_view::monster(battleId_, targetId_)) monster->detachNode(marker_.get());
    if (marker_->getParent()) marker_->removeFromParent();
    // The delay leaves the explosion and the remaining smoke time to be seen.
    remove(REMOVE_DELAY);
}

void RocketBarrage::updateData() {
    if (!dynamic_cast<const RocketBarrageModel*>(getModel())) return;
    syncUnits([] { return engine::createAutoreleased<RocketBarrageUnit>(); },
              [](const SkillUnitEntry&) { return kRocketOrder; }, false);
}
