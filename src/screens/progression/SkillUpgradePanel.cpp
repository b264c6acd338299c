/*
 * Previews and carries out a skill's upgrade, star rise or evolution on top of the shared
 * UpgradePanel. loadData reads the selected tab, asks SkillMgr whether the step is allowed and
 * what it costs, then fills the first column with the present stats and the second with those
 * after the step. onUpgrade runs the action of the same tab and hands its result, the shortage and
 * an animation to finishAction. Between onEnter and onExit, a skill update event reloads the page
 * from skillId_, which is also the id onUpgrade acts on.
 */
#include "screens/progression/SkillUpgradePanel.h"

#include <cstdio>

#include "base/BrightenSprite.h"
#include "base/CustomEventMgr.h"
#include "base/HighlightButton.h"
#include "base/LabelEx.h"
#include "base/LabelManager.h"
#include "base/LayoutUtil.h"
#include "base/ResourceClass.h"
#include "base/ResourceManager.h"
#include "base/TabCtrl.h"
#include "base/TexturesConst.h"
#include "base/UIHelper.h"
#include "base/util/EventDef.h"
#include "config/TextDefine.h"
#include "document/GameConstants.h"
#include "document/GameDataMgr.h"
#include "document/SkillItemSaver.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrame.h"
#include "managers/SkillMgr.h"
#include "managers/StatRecords.h"
#include "managers/StringManager.h"
#include "managers/UIDataMgr.h"
#include "scenes/UIDataCache.h"
#include "ui/PriceNode.h"
#include "ui/StarLvNode.h"

using namespace engine;

namespace {
const Color3B VALUE_GREEN(0, 255, 0);
// Shared by the description and the divider: inside a box 303 wide it leaves 11.5 on either side
// when centred.
constexpr float COLUMN_TEXT_WIDTH = 280;
}  // namespace

SkillUpgradePanel::~SkillUpgradePanel() = default;

std::string SkillUpgradePanel::cooldownText(int milliseconds) {
    char text[32];
    // Dividing as float keeps the fraction: 1200 gives 1.2 and the text "1.2s", where integer
    // division would give 1.
    std::snprintf(text, sizeof text, "%.1fs", static_cast<float>(milliseconds) / 1000.0f);
    return text;
}

// Needs paramBox_, which initInfo creates first. The sample numbers in the labels are replaced
// once loadColumn runs.
bool SkillUpgradePanel::initColumn(Column& column) {
    StringManager* strings = StringManager::getInstance();
    column.box = UIHelper::createScale9Sprite(TexturesConst::RESEARCH_NUMBER_BG, 64, 64, 16, 16, 16, 16);
    column.description = LabelManager::createLabel("", 0, 24, 0xFFFFEC, true);
    column.chargeHead = LabelManager::createLabel(strings->getString(TextDefine::Number) + ":", 0, 24, 0xFFFFEC, false);
    column.charges = LabelManager::createLabel("1000", 0, 24, VALUE_GREEN, false);
    column.cooldownHead =
        LabelManager::createLabel(strings->getString(TextDefine::Cooldown) + ":", 0, 24, 0xFFFFEC, false);
    column.cooldown = LabelManager::createLabel("1.2s", 0, 24, VALUE_GREEN, false);
    column.divider = ResourceManager::getInstance()->createSprite(this, TexturesConst::UPGRADE_SPIT_LINE);
    if (column.box == nullptr || column.description == nullptr || column.chargeHead == nullptr ||
        column.charges == nullptr || column.cooldownHead == nullptr || column.cooldown == nullptr ||
        column.divider == nullptr)
        return false;
    column.box->setPreferredSize(Size(303, 196));
    // Dimensions are set before scaling, so the width is divided by the label's own scale: at a
    // scale of 0.5 it is set to 560 and appears as 280.
    column.description->setDimensions(COLUMN_TEXT_WIDTH / column.description->getScaleX(), 0);
    // The check avoids a division by zero for a picture without width. A divider 140 wide would be
    // stretched by 2.
    if (column.divider->getContentSize().width > 0)
        column.divider->setScaleX(COLUMN_TEXT_WIDTH / column.divider->getContentSize().width);
    for (Node* child : {static_cast<Node*>(column.description), static_cast<Node*>(column.chargeHead),
                        static_cast<Node*>(column.charges), static_cast<Node*>(column.cooldownHead),
                        static_cast<Node*>(column.cooldown), static_cast<Node*>(column.divider)})
        column.box->addChild(child);
    paramBox_->addChild(column.box);
    return true;
}

bool SkillUpgradePanel::initInfo() {
    paramBox_ = UIHelper::createScale9Sprite(TexturesConst::RESEARCH_PANEL_BG, 64, 39, 16, 16, 16, 16);
    if (paramBox_ == nullptr) return false;
    paramBox_->setPreferredSize(Size(688, 202));
    addChild(paramBox_);
    for (Column& column : columns_)
        if (!initColumn(column)) return false;
    arrow_ = ResourceManager::getInstance()->createSprite(this, TexturesConst::UPGRADE_ARROW);
    if (arrow_ == nullptr) return false;
    paramBox_->addChild(arrow_);
    return true;
}

bool SkillUpgradePanel::initTab() {
    // The titles have to stay in the order of the tab constants. loadData and onUpgrade treat a
    // tab that is neither upgrade nor star as evolve.
    return initTabBar({TextDefine::UPGRADE, TextDefine::UPSTAR, TextDefine::EVOLVE}, "tab_evolve", 344);
}

void SkillUpgradePanel::layout() {
    // The base class goes first, because the parameter box is then placed below tab_.
    UpgradePanel::layout();
    LayoutUtil::layoutBottomLeft(paramBox_, tab_, 0, 0);
    // Two boxes of 303, each 6 in from its edge of the 688-wide panel, leave 70 between them for
    // the centred arrow.
    LayoutUtil::layoutParentLeft(columns_[0].box, 6, 0);
    LayoutUtil::layoutParentRight(columns_[1].box, -6, 0);
    for (Column& column : columns_) {
        LayoutUtil::layoutParentTop(column.description, 0, -8);
        LayoutUtil::layoutParentBottom(column.divider, 0, 44);
        // The divider must already be in place, since both heads hang from it and each value
        // follows its head. The charges start at its left end, the cooldown at its middle, so each
        // pair has half the width.
        LayoutUtil::layoutBottomLeft(column.chargeHead, column.divider, 0, -6);
        LayoutUtil::layoutRight(column.charges, column.chargeHead, 0, 0);
        LayoutUtil::layout(column.cooldownHead, 0, 1, column.divider, 0.5f, 0, false, 0, -6);
        LayoutUtil::layoutRight(column.cooldown, column.cooldownHead, 0, 0);
    }
    LayoutUtil::layoutParentCenter(arrow_, 0, 0);
}

// The skillId here is the item id that selects the description text, not the id under which
// loadData finds the saved skill.
void SkillUpgradePanel::loadColumn(Column& column, int skillId, const SkillData& data) {
    column.description->setString(StringManager::getInstance()->getSkillDesc(skillId, data.damage));
    column.charges->setString(std::to_string(data.num));
    column.cooldown->setString(cooldownText(data.cd));
}

void SkillUpgradePanel::loadData(int skillId) {
    // Kept even when the lookup below fails, so a later update event tries the same id again.
    skillId_ = skillId;
    GameDataMgr* data = GameDataMgr::getInst(0);
    const SkillItemSaver* skill = data->getSkill(skillId);
    if (skill == nullptr) return;
    const int itemId = skill->getItemId();
    const int level = skill->getLevel();
    const int star = skill->getStar();
    // Forgets the cost of the former skill or tab; onUpgrade does nothing while cost_ is empty.
    cost_.reset();

    const int tab = getSelectedTab();
    bool action = false;
    const BaseCost* cost = nullptr;
    int target = itemId;
    int levelStep = 0;
    int starStep = 0;
    // The steps offered are exactly those the manager's actions allow.
    if (tab == TAB_UPGRADE) {
        action = SkillMgr::canUpgrade(level);
        cost = SkillMgr::getUpgradeCost(level);
        // When the step is not allowed it stays 0, so the preview is requested for the present
        // level and star.
        levelStep = action ? 1 : 0;
    } else if (tab == TAB_UPSTAR) {
        action = SkillMgr::canUpStar(star);
        cost = SkillMgr::getUpStarCost(itemId, star);
        starStep = action ? 1 : 0;
    } else {
        const bool evolvable = SkillMgr::isEvolve(itemId);
        // A skill that evolves into itself offers no action. One that cannot evolve keeps its own
        // id as the target, so the second column still has a skill to describe.
        action = evolvable && SkillMgr::getEvoTarget(itemId) != itemId;
        cost = SkillMgr::getEvolveCost(itemId);
        if (evolvable) target = SkillMgr::getEvoTarget(itemId);
    }
    // Copied at once, because the pointer leads to a record that the manager can fill again.
    const BaseCost shown = *cost;

    UIDataMgr* stats = UIDataMgr::getInst(0);
    // Held by value, so these stats stay as read even if the preview request below reuses the same
    // record.
    const SkillData current = *stats->getSkillData(skill);
    const SkillData preview = *stats->getSkillOffsetData(skill, target, levelStep, starStep);

    level_->setVisible(tab == TAB_UPGRADE);
    stars_->setVisible(tab == TAB_UPSTAR);
    // The button is hidden rather than disabled when the tab has no step to offer.
    button_->setVisible(action);
    evolveHint_->setVisible(false);
    level_->setString(levelText(level));
    stars_->loadData(star);
    loadColumn(columns_[0], itemId, current);
    loadColumn(columns_[1], target, preview);
    title_->setString(StringManager::getInstance()->getSkillName(itemId));
    // Skill costs are paid in coins.
    loadCost(shown, PRICE_COIN, GameConstants::MATERIAL_COIN);
    if (SpriteFrame* frame = ResourceManager::getInstance()->createFrame(this, ResourceClass::getSkillShow(itemId)))
        icon_->setSpriteFrame(frame);
    // Runs last, since the values are placed next to their heads and the texts have just changed.
    layout();
}

void SkillUpgradePanel::onUpgrade() {
    const SkillItemSaver* skill = GameDataMgr::getInst(0)->getSkill(skillId_);
    if (skill == nullptr || !cost_) return;
    // The shortage is the cost shown before the action: the action refills the manager's record.
    const ItemAmounts shortage = shortageOf(*cost_, GameConstants::MATERIAL_COIN);
    switch (getSelectedTab()) {
        case TAB_UPGRADE:
            // The action runs while the arguments are evaluated, so finishAction receives its
            // finished result, together with the animation as a callback.
            finishAction(SkillMgr::upgrade(skillId_, skill->getLevel(), false), shortage, [this] { playUpgrade(); });
            break;
        case TAB_UPSTAR:
            finishAction(SkillMgr::upStar(skillId_, skill->getStar(), false), shortage, [this] {
                playUpstar();
                // Set inside the callback, so the flag depends on finishAction calling it, just as
                // the animation does.
                UIDataCache::getInstance()->setSkillStaruped(true);
            });
            break;
        default:
            finishAction(SkillMgr::evolve(skillId_, skill->getItemId(), false), shortage, [this] { playEvolve(); });
            break;
    }
}

void SkillUpgradePanel::onEnter() {
    UpgradePanel::onEnter();
    CustomEventMgr::getInstance()->addEvent(
        EventDef::UI_updateSkill, [this](EventCustom*) { loadData(skillId_); }, this);
}

void SkillUpgradePanel::onExit() {
    UpgradePanel::onExit();
    // The listener captures this panel, so it must not outlive the panel's time on stage.
    CustomEventMgr::getInstance()->removeAllEvents(this);
}
