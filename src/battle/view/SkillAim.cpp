#include "battle/view/SkillAim.h"

#include <new>

#include "battle/view/Monster.h"

SkillAim* SkillAim::create() {
    auto* aim = new (std::nothrow) SkillAim();
    if (!aim) return nullptr;
    aim->init();
    aim->autorelease();
    return aim;
}

void SkillAim::show() {
    if (target_) target_->setColor(engine::Color3B(255, 0, 0));
}

void SkillAim::hide() {
    if (target_) target_->setColor(engine::Color3B::WHITE);
    if (getParent()) removeFromParent();
}
