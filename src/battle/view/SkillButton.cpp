/*
 * Shows one skill of a battle and polls its data each frame instead of being told of changes:
 * update copies cooldown and charges to the parts built by init. activeSkill and releaseSkill only
 * change the button's size.
 */
#include "battle/view/SkillButton.h"

#include <memory>
#include <new>

#include "base/LabelEx.h"
#include "base/LabelManager.h"
#include "base/ResourceClass.h"
#include "base/ResourceManager.h"
#include "base/TexturesConst.h"
#include "battle/model/SkillModelMgr.h"
#include "battle/view/SkillViewKit.h"
#include "engine/core/CompositeActions.h"
#include "engine/core/InstantActions.h"
#include "engine/core/TransformActions.h"
#include "engine/render/ProgressTimer.h"
#include "engine/render/Sprite.h"

SkillButton* SkillButton::create(int skillId, int battleId) {
    // Owns the button until init succeeds, so a failed init deletes it; after that the autorelease
    // pool takes over.
    std::unique_ptr<SkillButton> button(new (std::nothrow) SkillButton(skillId, battleId));
    if (!button || !button->init()) return nullptr;
    SkillButton* raw = button.release();
    raw->autorelease();
    return raw;
}

SkillButton::~SkillButton() { ResourceManager::getInstance()->releaseResources(this); }

bool SkillButton::init() {
    if (!Node::init()) return false;
    background_ = skill_view::picture(this, TexturesConst::GAME_SKILL_BG);
    icon_ = skill_view::picture(this, ResourceClass::getSkillIcon(skillId_).c_str());
    fill_ = engine::ProgressTimer::create(skill_view::picture(this, TexturesConst::GAME_SKILL_ENERGY));
    charges_ = LabelManager::createLabel(std::string("x0"), 0, 24, 0xFFFFEC, false);
    if (!fill_ || !charges_) return false;
    charges_->enableShadow(engine::Color4B(0, 0, 0, 255), engine::Size(2, -2), 0);
    const engine::Size size = background_->getContentSize();
    setContentSize(size);
    setAnchorPoint({0.5f, 0.5f});
    addChild(background_);
    background_->setPosition(size.width / 2, size.height / 2);
    for (engine::Node* part : {static_cast<engine::Node*>(icon_), static_cast<engine::Node*>(fill_)}) {
        background_->addChild(part);
        part->setPosition(size.width / 2, size.height / 2);
    }
    charges_->setName("charges");
    background_->addChild(charges_);
    // Anchored at its lower right corner, so a longer count grows to the left and stays inside the
    // corner.
    charges_->setAnchorPoint({1, 0});
    charges_->setPosition(size.width, 0);
    return true;
}

// Looked up anew on each call, so no pointer to the data is kept between frames.
SkillDataModel* SkillButton::data() const {
    SkillModelMgr* skills = skill_view::skills(battleId_);
    return skills ? skills->getData(skillId_) : nullptr;
}

void SkillButton::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

void SkillButton::update(float) {
    const SkillDataModel* skill = data();
    if (!skill) return;
    const float duration = skill->getDuration();
    // A cooldown of 5 with a duration of 20 shows 25 percent; a duration of 0 shows 100 and avoids
    // the division.
    fill_->setPercentage(duration > 0 ? skill->getCooldown() * 100 / duration : 100);
    // The text is rebuilt only when the count changes, not every frame.
    if (skill->getNum() != shownCount_) {
        shownCount_ = skill->getNum();
        charges_->setString("x " + std::to_string(shownCount_));
    }
}

bool SkillButton::isReady() const {
    const SkillDataModel* skill = data();
    // Missing data counts as not ready.
    return skill && skill->isCooldown();
}

void SkillButton::scaleTo(float scale) {
    // Two scale actions at once would both write the size, so the running one is stopped first.
    if (scaling_) stopAction(scaling_);
    // The closing callback clears the pointer, so the next call does not try to stop an action
    // that has ended.
    scaling_ = runAction(engine::Sequence::create(
        {engine::ScaleTo::create(0.05f, scale), engine::CallFunc::create([this] { scaling_ = nullptr; })}));
}

void SkillButton::activeSkill() { scaleTo(1.1f); }

void SkillButton::releaseSkill() { scaleTo(1.0f); }
