/*
 * Adds to the shared monster view what three bosses need beyond it. The Juli's view registers
 * itself with its model and turns a jump event into an action. The lava tyrant copies its model's
 * rush flag on each update, and a repeating action on the node reads that flag.
 */
#include "battle/view/MonsterKinds.h"

#include "base/ShadowUtils.h"
#include "base/SkeletonAnimationExt.h"
#include "battle/model/BattleConstants.h"
#include "battle/model/JuliModel.h"
#include "battle/model/LavaTyrantModel.h"
#include "battle/model/MonsterStatus.h"
#include "engine/core/CompositeActions.h"
#include "engine/core/InstantActions.h"
#include "engine/core/TransformActions.h"

JixieZombie* JixieZombie::create(MonsterModel* model, int battleIndex) {
    return engine::createAutoreleased<JixieZombie>(model, battleIndex);
}

void JixieZombie::skill() { playBehavior("skill", true, "skill"); }

Juli* Juli::create(MonsterModel* model, int battleIndex) {
    return engine::createAutoreleased<Juli>(model, battleIndex);
}

void Juli::skill() { playBehavior("skill", true, "skill"); }

// Also runs when a pooled view receives its next model, so that model gets this view as its
// listener too.
void Juli::initWithModel(MonsterModel* model) {
    Monster::initWithModel(model);
    if (auto* juli = dynamic_cast<JuliModel*>(model)) juli->setCustomListener(this);
}

void Juli::onDie(bool animate) {
    // Done before the base handles the death, so the dead model keeps no pointer to a view that
    // may later serve another model.
    if (auto* juli = dynamic_cast<JuliModel*>(model_)) juli->setCustomListener(nullptr);
    Monster::onDie(animate);
}

void Juli::onJump() {
    auto* juli = dynamic_cast<JuliModel*>(model_);
    if (!juli) return;
    // One hop, 10 units high, ending at x = battle width.
    runAction(engine::JumpTo::create(juli->getJumpDuration(),
                                     engine::Vec2(BattleConstants::BATTLE_WIDTH, juli->getJumpDstY()), 10, 1));
}

LavaTyrant* LavaTyrant::create(MonsterModel* model, int battleIndex) {
    return engine::createAutoreleased<LavaTyrant>(model, battleIndex);
}

void LavaTyrant::onEnter() {
    Monster::onEnter();
    // Started again after a stay in the pool, whose removal stopped it.
    if (getActionByTag(GHOST_TAG)) return;
    // Ticks every 0.05 s whether rushing or not; as a ghost lasts 0.4 s, a steady rush shows about
    // 8 at once.
    engine::Action* trail = runAction(engine::RepeatForever::create(
        engine::Sequence::create({engine::DelayTime::create(GHOST_INTERVAL), engine::CallFunc::create([this] {
                                      if (rushing_ && getParent()) {
                                          ShadowUtils::addGhost(skeleton_, getParent(), GHOST_SECONDS, GHOST_OPACITY);
                                      }
                                  })})));
    trail->setTag(GHOST_TAG);
}

void LavaTyrant::updateData() {
    if (status_ == static_cast<int>(MonsterStatus::DIE)) return;
    Monster::updateData();
    if (auto* lava = dynamic_cast<LavaTyrantModel*>(model_)) rushing_ = lava->isRush();
}

void LavaTyrant::skill() { playBehavior("skill", true, "skill"); }
