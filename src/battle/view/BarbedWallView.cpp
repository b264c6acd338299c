/*
 * Shows a barricade for each unit of the barbed wall and lets it blink out once its model is
 * finished. A unit goes through initSprites(), then follows its model in updateData(), and ends in
 * disappear(), which removes the node after the blinking.
 */
#include "battle/view/BarbedWallView.h"

#include "base/SkeletonAnimationExt.h"
#include "base/SoundsConst.h"
#include "base/SpinesConst.h"
#include "battle/model/BarbedWallModel.h"
#include "battle/view/SkillViewKit.h"
#include "engine/core/AppearanceActions.h"
#include "engine/core/CompositeActions.h"
#include "engine/core/InstantActions.h"

void BarbedWallUnit::initSprites() {
    disappearing_ = false;
    barricade_ = skill_view::skeleton(SpinesConst::BARBEDWALL[1]);
    barricade_->setScale(0.7f, 0.8f);
    addChild(barricade_.get());
    skill_view::playOptional(barricade_.get(), "luzhang_01", false);
    skill_view::sound(battleId_, SoundsConst::WALL_SETTLE);
}

void BarbedWallUnit::updateData() {
    const SkillUnitModel* model = getModel();
    if (!model) return;
    setPosition(model->getPosition());
    // Further updates may still find the model finished; without the flag each would start another
    // blink and another removal.
    if (model->isFinished() && !disappearing_) disappear();
}

void BarbedWallUnit::disappear() {
    disappearing_ = true;
    // Five blinks in half a second come first, and only then does the callback remove the unit, so
    // the barricade stays on screen for that time.
    barricade_->runAction(
        engine::Sequence::create({engine::Blink::create(0.5f, 5), engine::CallFunc::create([this] { remove(0); })}));
}

void BarbedWall::updateData() {
    if (!dynamic_cast<const BarbedWallModel*>(getModel())) return;
    syncUnits([] { return engine::createAutoreleased<BarbedWallUnit>(); }, [](const SkillUnitEntry&) { return 0; },
              false);
}
