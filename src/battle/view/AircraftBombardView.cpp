/*
 * Shows the bomber's shadow and the bombs of an air bombardment by copying the state of their
 * models. A bomb follows its model until that reports the blast, then stays put and plays the
 * explosion once. The shadow hangs in a shared container and not under the skill's own node, so
 * the skill has to remove it itself.
 */
#include "battle/view/AircraftBombardView.h"

#include "base/SkeletonAnimationExt.h"
#include "base/SoundsConst.h"
#include "base/SpinesConst.h"
#include "base/TexturesConst.h"
#include "battle/model/AircraftBombardModel.h"
#include "battle/model/BattleEffects.h"
#include "battle/view/SkillSpriteMgr.h"
#include "battle/view/SkillViewKit.h"
#include "engine/core/AppearanceActions.h"
#include "engine/core/CompositeActions.h"
#include "engine/core/InstantActions.h"
#include "engine/render/Sprite.h"
#include "engine/skeleton/AnimationState.h"

void AirBombard::initSprites() {
    bombed_ = false;
    bomb_ = skill_view::skeleton(SpinesConst::NUCLEAR_BOMB[1]);
    addChild(bomb_);
    // The listener also fires at the end of each round of the looping fall animation, which is why
    // onAnimationFinished() filters by name.
    bomb_->setCompleteListener([this](engine::TrackEntry* entry) { onAnimationFinished(entry); });
    flash_ = skill_view::light(this);
    flash_->setOpacity(0);
    addChild(flash_);
    skill_view::playOptional(bomb_, "hedan_play", true);
}

void AirBombard::updateData() {
    const auto* model = dynamic_cast<const AirBombarUnitModel*>(getModel());
    if (!model) return;
    if (model->isBombed()) {
        // The flag lets the blast start only once. The return below also skips the position
        // update, so the cloud stays where the bomb went off.
        if (!bombed_) {
            bomb();
            bombed_ = true;
        }
        return;
    }
    bomb_->setRotation(model->getRotation());
    setPosition(model->getPosition());
}

void AirBombard::bomb() {
    // The falling bomb was turned along its path; the cloud has to stand upright.
    bomb_->setRotation(0);
    skill_view::playOptional(bomb_, "moguyun_play", false);
    flash_->setOpacity(255);
    flash_->runAction(engine::FadeOut::create(0.5f));
    skill_view::sound(battleId_, SoundsConst::BLAST);
    skill_view::shake(battleId_, 7);
    // The delayed callback captures a copy of the id and not this, so it does not touch the node.
    const int battle = battleId_;
    runAction(engine::Sequence::create({engine::DelayTime::create(0.3f), engine::CallFunc::create([battle] {
                                            BattleEffects::freeze(battle, FREEZE_MS);
                                        })}));
}

// Only the end of the explosion reaches the base handler; passing on a finished fall loop would
// report the bomb as done in mid-air.
void AirBombard::onAnimationFinished(engine::TrackEntry* entry) {
    if (entry && entry->getAnimation() && entry->getAnimation()->name == "moguyun_play")
        SkillUnitNode::onAnimationFinished(entry);
}

AircraftBombard::~AircraftBombard() {
    // bomber_ is null if initSprites() never ran, and has no parent if there was no container to
    // add it to.
    if (bomber_ && bomber_->getParent()) bomber_->removeFromParent();
}

void AircraftBombard::initSprites() {
    bomber_ = skill_view::picture(this, TexturesConst::BOMBER);
    if (engine::Node* container = skill_view::container(battleId_))
        container->addChild(bomber_.get(), SkillSpriteMgr::Z_ORDER);
    bomber_->setOpacity(200);
    // Hidden until updateData() has a position from the model, so the shadow does not flash up at
    // the origin.
    bomber_->setVisible(false);
    skill_view::sound(battleId_, SoundsConst::BOMBER_SOUND);
}

void AircraftBombard::updateData() {
    const auto* model = dynamic_cast<const AircraftBombardModel*>(getModel());
    if (!model) return;
    bomber_->setPosition(model->getShadowPos());
    bomber_->setVisible(model->isShadowVisible());
    syncUnits([] { return engine::createAutoreleased<AirBombard>(); }, [](const SkillUnitEntry&) { return UNIT_ORDER; },
              false);
}
