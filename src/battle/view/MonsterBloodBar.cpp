/*
 * Draws a monster's hp as a bar with a type icon and decides when it can be seen. updateData sets
 * the fill, makes the bar opaque and restarts a countdown; update() runs the countdown down and
 * then starts a single fade. Ticking is tied to onEnter and onExit, so the countdown stands still
 * while the bar is outside a running scene.
 */
#include "battle/view/MonsterBloodBar.h"

#include <algorithm>
#include <string>

#include "base/ResourceClass.h"
#include "base/ResourceManager.h"
#include "base/TexturesConst.h"
#include "base/UIHelper.h"
#include "battle/view/SkillViewKit.h"
#include "engine/core/AppearanceActions.h"
#include "engine/render/ProgressTimer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrame.h"

MonsterBloodBar* MonsterBloodBar::create() { return engine::createAutoreleased<MonsterBloodBar>(); }

bool MonsterBloodBar::init() {
    if (!Node::init()) return false;
    background_ = skill_view::picture(this, TexturesConst::MONSTER_BLOOD_BG);
    typeIcon_ = skill_view::picture(this, TexturesConst::MONSTER_TYPE_NORMAL);
    bar_ = engine::ProgressTimer::create(skill_view::picture(this, TexturesConst::MONSTER_BLOOD));
    bar_->setType(engine::ProgressTimer::Type::Bar);
    // Only the width follows the percentage; the height stays full.
    bar_->setBarChangeRate(engine::Vec2(1, 0));
    bar_->setMidpoint(engine::Vec2(-1, 0));
    bar_->setPercentage(100);
    addChild(background_);
    addChild(bar_);
    addChild(typeIcon_);
    const engine::Size icon = typeIcon_->getContentSize(), back = background_->getContentSize();
    setContentSize(engine::Size(icon.width + back.width, std::max(icon.height, back.height)));
    UIHelper::setCascadeOpacityEnabled(this);
    setOpacity(0);
    setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    layout();
    return true;
}

// Places the icon at the left edge and the background at the right, with the bar centred on the
// background. With an icon 20 wide and a background 60 wide, the total is 80, the background
// covers 20 to 80 and the bar's centre is at 50.
void MonsterBloodBar::layout() {
    const engine::Size size = getContentSize();
    background_->setAnchorPoint(engine::Vec2(1, 0.5f));
    background_->setPosition(size.width, size.height / 2);
    typeIcon_->setAnchorPoint(engine::Vec2(0, 0.5f));
    typeIcon_->setPosition(0, size.height / 2);
    const engine::Size back = background_->getContentSize();
    bar_->setPosition(size.width - back.width / 2, size.height / 2);
}

void MonsterBloodBar::setType(int typeId) {
    std::string icon = ResourceClass::getMonsterType(typeId);
    if (icon.empty()) icon = TexturesConst::MONSTER_TYPE_NORMAL;  // an unknown type shows as normal
    // If no frame can be made, the icon shown before stays.
    if (engine::SpriteFrame* frame = ResourceManager::getInstance()->createFrame(this, icon, false)) {
        typeIcon_->setSpriteFrame(frame);
    }
}

void MonsterBloodBar::updateData(float percent) {
    faded_ = false;
    showTimer_ = SHOW_SECONDS;
    setOpacity(255);
    // A fade still running would pull the opacity down again after it was set to full.
    stopAllActions();
    bar_->setPercentage(percent);
}

void MonsterBloodBar::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

void MonsterBloodBar::onExit() {
    unscheduleUpdate();
    Node::onExit();
}

void MonsterBloodBar::update(float dt) {
    if (showTimer_ > 0) {
        showTimer_ -= dt;
    } else if (!faded_) {
        runAction(engine::FadeOut::create(FADE_SECONDS));
        // Marks the fade as started, not finished; without it every frame would add another fade
        // action.
        faded_ = true;
    }
}

MonsterBloodBar::~MonsterBloodBar() { ResourceManager::getInstance()->releaseResources(this); }
