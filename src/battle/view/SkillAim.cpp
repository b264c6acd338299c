/*
 * Colours the target directly; hiding sets plain white, whatever colour it had before, and also
 * works without a target.
 */
#include "battle/view/SkillAim.h"

#include "battle/view/Monster.h"

SkillAim* SkillAim::create() { return engine::createAutoreleased<SkillAim>(); }

void SkillAim::show() {
    if (target_) target_->setColor(engine::Color3B(255, 0, 0));
}

void SkillAim::hide() {
    if (target_) target_->setColor(engine::Color3B::WHITE);
    if (getParent()) removeFromParent();
}
