/*
 * Runs the bombardment button from building to its single successful cast. The charge count is
 * read from the skill access each time it is needed and not stored here, while the spending goes
 * through the document. build must come first; until it has made a button, layout and
 * castAircraftBombard do nothing.
 */
#include "battle/view/BombardButton.h"

#include "base/HighlightButton.h"
#include "base/LabelEx.h"
#include "base/LabelManager.h"
#include "base/LayoutUtil.h"
#include "base/TexturesConst.h"
#include "base/util/MStringUtils.h"
#include "battle/view/BattleSkillAccess.h"
#include "battle/view/BattleViewServices.h"
#include "document/GameDataMgr.h"
#include "engine/core/Menu.h"

namespace {

int chargesOf(int battleIndex) {
    BattleSkillAccess* skills = BattleSkillAccess::get();
    // Without skill access the count is 0, so the label reads "x0" and build leaves the button
    // disabled.
    return skills ? skills->getNum(battleIndex, BattleSkillAccess::AIR_BOMBARD) : 0;
}

}  // namespace

void BombardButton::build(engine::Node* parent, int battleIndex, bool allowed, const engine::Size& menuSize) {
    battleIndex_ = battleIndex;
    // The callback captures this object, which therefore has to outlive the button.
    button_ = HighlightButton::create(TexturesConst::DEF_BTN_AIRBOMB, [this](engine::Ref*) { castAircraftBombard(); });
    engine::Menu* menu = engine::Menu::create();
    menu->setContentSize(menuSize);
    menu->setPosition(0, 0);
    parent->addChild(menu);
    if (!button_) return;
    menu->addChild(button_);
    charges_ = LabelManager::createLabel("", 0, 30, engine::Color3B(255, 255, 236), false);
    if (charges_) charges_->setName("charges");
    button_->addChild(charges_);
    refreshCharges();
    if (!BattleSkillAccess::get()) reportMissingBattlePart("skill model access");
    button_->setEnabled(allowed && chargesOf(battleIndex_) != 0);
}

engine::Size BombardButton::getButtonSize() const { return button_ ? button_->getContentSize() : engine::Size(); }

void BombardButton::layout() {
    if (!button_) return;
    LayoutUtil::layoutParentLeft(button_);
    if (charges_) LayoutUtil::layoutParentRightBottom(charges_);
}

void BombardButton::refreshCharges() {
    if (charges_) charges_->setString("x" + MStringUtils::toString(chargesOf(battleIndex_)));
}

bool BombardButton::castAircraftBombard() {
    BattleSkillAccess* skills = BattleSkillAccess::get();
    if (!button_ || !button_->isEnabled() || !skills) return false;
    // A refused cast returns before anything has changed, so the button stays enabled and can be
    // clicked again.
    if (!skills->cast(battleIndex_, BattleSkillAccess::AIR_BOMBARD, 0, 0)) return false;
    button_->setEnabled(false);
    GameDataMgr* data = GameDataMgr::getInst(0);
    data->updateMaterial(BOMBARD_MATERIAL, -1, 0);
    data->save();
    // Comes after the spending, so that the label is built from a fresh count.
    refreshCharges();
    return true;
}
