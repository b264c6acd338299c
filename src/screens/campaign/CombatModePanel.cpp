/*
 * Builds the panel once and refills it for each mode. init() creates the boxes first, then the
 * labels and buttons, because the later steps attach to the boxes and read their sizes. loadData()
 * stores the mode and its stage, fills the texts and reward cells, and finishes with layout().
 * onFight() and onRank() act on that stored pair, so a mode has to be loaded before either is
 * used. While the panel is on stage, an update event runs loadData() again for the same mode.
 */
#include "screens/campaign/CombatModePanel.h"

#include <string>

#include "base/CustomEventMgr.h"
#include "base/HighlightButton.h"
#include "base/LabelEx.h"
#include "base/LabelManager.h"
#include "base/LayoutUtil.h"
#include "base/ResourceManager.h"
#include "base/TexturesConst.h"
#include "base/UIHelper.h"
#include "base/util/EventDef.h"
#include "config/TextDefine.h"
#include "document/CombatItemSaver.h"
#include "document/GameDataMgr.h"
#include "document/MissionStageSaver.h"
#include "engine/core/Menu.h"
#include "engine/render/LayerColor.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/render/Sprite.h"
#include "managers/CombatMgr.h"
#include "managers/MaterialMgr.h"
#include "managers/MissionManager.h"
#include "managers/StringManager.h"
#include "scenes/SceneManager.h"
#include "scenes/UIDataCache.h"
#include "screens/campaign/CombatEnergyPopup.h"
#include "ui/CommonItem.h"
#include "ui/PopupMgr.h"

namespace {
constexpr float kWidth = 576;
constexpr float kHeight = 560;
}  // namespace

// Matches the createSprite() calls that name this panel as the owner of the divider texture.
CombatModePanel::~CombatModePanel() { ResourceManager::getInstance()->releaseResources(this); }

// A missing box or button makes init() fail, while labels are optional: initLabel() reports
// nothing, and later code tests each label before using it.
bool CombatModePanel::init() {
    if (!engine::Node::init() || !initBackground()) return false;
    initLabel();
    initItem();
    return initButton();
}

bool CombatModePanel::initBackground() {
    dimLayer_ = engine::LayerColor::create(engine::Color4B(0, 0, 0, 127), kWidth, kHeight);
    // The layer is to be placed by its anchor point like the other nodes, since layout() centres
    // it in the panel.
    dimLayer_->setIgnoreAnchorPointForPosition(false);
    addChild(dimLayer_);
    setContentSize(dimLayer_->getContentSize());
    descriptionBox_ = UIHelper::createScale9Sprite(TexturesConst::EQUIP_ITEM_BG, 64, 64, 16, 16, 16, 16);
    scoreBox_ = UIHelper::createScale9Sprite(TexturesConst::RESEARCH_NUMBER_BG, 64, 64, 16, 16, 16, 16);
    if (descriptionBox_ == nullptr || scoreBox_ == nullptr) return false;
    // This gives 560 by 434. With 8 above it, 118 remain below: the score box takes 102 and its
    // bottom margin 8, which leaves a gap of 8 between the two boxes.
    descriptionBox_->setPreferredSize(engine::Size(kWidth - 16, kHeight - 126));
    // Wide enough for the Rank button (200) left of the best score (the divider's 120).
    scoreBox_->setPreferredSize(engine::Size(341, 102));
    dimLayer_->addChild(descriptionBox_);
    dimLayer_->addChild(scoreBox_);
    const int titles[2] = {TextDefine::RULES, TextDefine::REWARDS};
    for (int i = 0; i < 2; ++i) {
        titleBars_[i] = UIHelper::createScale9Sprite(TexturesConst::EQUIP_ITEM_TITLE, 250, 40, 210, 2, 2, 2);
        // layout() uses both bars without testing them, so a missing bar fails init(); a missing
        // title only leaves its bar blank.
        if (titleBars_[i] == nullptr) return false;
        titleBars_[i]->setPreferredSize(engine::Size(kWidth - 16, 40));
        descriptionBox_->addChild(titleBars_[i]);
        titleLabels_[i] = LabelManager::createLabel(titles[i], 0, 30, 0xFFF5A6, false);
        if (titleLabels_[i] != nullptr) titleBars_[i]->addChild(titleLabels_[i]);
    }
    divider_ = ResourceManager::getInstance()->createSprite(this, TexturesConst::UPGRADE_SPIT_LINE);
    if (divider_ != nullptr) {
        // Stretches the line to a width of 120 whatever the picture's size: a picture 60 wide gets
        // a scale of 2.
        divider_->setScaleX(120 / divider_->getContentSize().width);
        scoreBox_->addChild(divider_);
    }
    return true;
}

void CombatModePanel::initLabel() {
    bestScoreTitle_ = LabelManager::createLabel(TextDefine::BEST_SCORE, 0, 24, 0x66CC00, false);
    if (bestScoreTitle_ != nullptr) scoreBox_->addChild(bestScoreTitle_);
    // This number is only initial text; loadData() overwrites it with the saved score.
    bestScoreValue_ = LabelManager::createLabel("342820", 0, 36, 0xFFFFEC, false);
    if (bestScoreValue_ != nullptr) scoreBox_->addChild(bestScoreValue_);
    descriptionLabel_ = LabelManager::createLabel(std::string(), 0, 24, 0xFFFFEC, false);
    if (descriptionLabel_ != nullptr) {
        // The box is 560 wide, so lines wrap at 544; a height of 0 lets the label grow with its
        // text.
        descriptionLabel_->setDimensions(descriptionBox_->getContentSize().width - 16, 0);
        descriptionBox_->addChild(descriptionLabel_);
    }
}

bool CombatModePanel::initButton() {
    rankButton_ = HighlightButton::create(TexturesConst::COMBAT_RANK_BTN, [this](engine::Ref*) { onRank(); });
    fightButton_ = HighlightButton::create(TexturesConst::EQUIP_BTN_FIGHT, [this](engine::Ref*) { onFight(); });
    if (rankButton_ == nullptr || fightButton_ == nullptr) return false;
    StringManager* strings = StringManager::getInstance();
    rankButton_->setText(strings->getString(TextDefine::RANK), 1, 30, 0xFFFFFF, engine::Vec2(0, 0));
    fightButton_->setText(strings->getString(TextDefine::Fight), 1, 30, 0xFFFFFF, engine::Vec2(0, 0));
    rankButton_->setName("rank");
    fightButton_->setName("fight");
    menu_ = engine::Menu::create({rankButton_, fightButton_});
    menu_->setPosition(0, 0);
    menu_->setContentSize(getContentSize());
    addChild(menu_, 1);
    return true;
}

// Can be called repeatedly, for another mode or to refresh the current one. The stage comes from
// the mode's own combat item, not from the campaign's progress, and is kept for onFight().
void CombatModePanel::loadData(int mode) {
    mode_ = mode;
    MissionStageSaver* missions = GameDataMgr::getInst(0)->getMissionSaver();
    const CombatItemSaver* item = missions->getCombatItem(mode);
    stage_ = item->getStageId();
    StringManager* strings = StringManager::getInstance();
    // The stage number takes the place of the "#" in the mode's description, so at stage 12 "zone
    // #" would read "zone 12".
    if (descriptionLabel_ != nullptr)
        descriptionLabel_->setString(
            StringManager::replace(strings->getCombatDesc(mode), std::to_string(stage_), "#", 1));
    CombatMgr* combat = CombatMgr::getInst();
    // Boss rush has a reward list of its own that does not depend on the stage; other modes find
    // theirs through a reward id for the mode and stage.
    const ItemAmounts rewards = mode == CombatMgr::MODE_BOSS_RUSH
                                    ? combat->getBossRushRewardItems()
                                    : MaterialMgr::getRewardItems(combat->getRewardId(mode, stage_));
    // Cells from the previous load must leave the description box before the list drops them, or
    // they would stay on screen under the new ones.
    for (const auto& cell : rewardItems_) cell->removeFromParent();
    rewardItems_.clear();
    for (const auto& [itemId, count] : rewards) {
        auto* cell = engine::createAutoreleased<CommonItem>();
        if (cell == nullptr) continue;
        cell->hideNumber();
        cell->loadData(itemId, count, -1);
        cell->setScale(0.8f);
        descriptionBox_->addChild(cell);
        rewardItems_.emplace_back(cell);
    }
    if (bestScoreValue_ != nullptr) bestScoreValue_->setString(std::to_string(item->getScore()));
    // Depends on campaign progress alone: a mode that unlocks at zone 10 is disabled at stage 9
    // and enabled at 10. Having no attempts left does not disable the button, because onFight()
    // then offers more.
    fightButton_->setEnabled(missions->getStageId() >= combat->getUnlockZoneId(mode));
    layout();
}

// Order matters here: a node used as a reference is placed before those that hang on it, such as
// the score box before the Rank button and the first reward before the rewards title.
void CombatModePanel::layout() {
    LayoutUtil::layoutParentCenter(dimLayer_);
    LayoutUtil::layoutParentTop(descriptionBox_, 0, -8);
    LayoutUtil::layoutParentLeftTop(titleBars_[0]);
    if (descriptionLabel_ != nullptr)
        LayoutUtil::layoutParentLeftTop(descriptionLabel_, 8, -5 - titleBars_[0]->getContentSize().height);
    LayoutUtil::layoutParentLeftBottom(scoreBox_, 8, 8);
    // The dim layer fills the panel, so its space and the menu's coincide.
    LayoutUtil::layout(rankButton_, 0, 0.5f, scoreBox_, 0, 0.5f, false, 8, 0);
    engine::Node* previous = nullptr;
    // The first cell sits in the box's corner and each later one to the right of its predecessor,
    // so a cell skipped in loadData() leaves no gap.
    for (const auto& cell : rewardItems_) {
        if (previous == nullptr) {
            LayoutUtil::layoutParentLeftBottom(cell.get(), 8, 8);
        } else {
            LayoutUtil::layoutRight(cell.get(), previous);
        }
        previous = cell.get();
    }
    titleBars_[1]->setVisible(!rewardItems_.empty());
    // The title bar rests on the first cell, so it needs at least one; the -8 cancels the cell's
    // own inset of 8 and brings the bar back to the box's edge.
    if (!rewardItems_.empty()) LayoutUtil::layoutTopLeft(titleBars_[1], rewardItems_.front().get(), -8, 8);
    for (LabelEx* label : titleLabels_)
        if (label != nullptr) LayoutUtil::layoutParentLeft(label, 20, 0);
    LayoutUtil::layoutParentRightBottom(fightButton_, -8, 8);
    if (divider_ != nullptr) {
        LayoutUtil::layoutParentRight(divider_, -5, 5);
        if (bestScoreTitle_ != nullptr) LayoutUtil::layoutTop(bestScoreTitle_, divider_);
        if (bestScoreValue_ != nullptr) LayoutUtil::layoutBottom(bestScoreValue_, divider_);
    }
}

// With no attempts left, this opens the purchase popup and stops. The popup's callback enters here
// again, so the attempt count is read afresh: if it went from 0 to 1, the second pass goes on to
// the mission.
void CombatModePanel::onFight() {
    const CombatItemSaver* item = GameDataMgr::getInst(0)->getMissionSaver()->getCombatItem(mode_);
    if (item->getNum() < 1) {
        CombatEnergyPopup* popup = CombatEnergyPopup::create(mode_, [this](CombatEnergyPopup*) { onFight(); });
        if (popup != nullptr) PopupMgr::getInstance()->addPopup(popup, false);
        return;
    }
    UIDataCache* cache = UIDataCache::getInstance();
    cache->setMissionType(mode_);
    cache->setStageId(stage_);
    // The mode and stage are already in the cache at this point; the loadout scene opens only if
    // the mission manager answers 1.
    if (MissionManager::getInstance()->startMission(stage_, mode_, true) == 1)
        SceneManager::getInstance()->goScene(SceneManager::EQUIP, true);
}

void CombatModePanel::onRank() {
    UIDataCache* cache = UIDataCache::getInstance();
    cache->setRankTabIdx(1);
    // Modes count from 1 and tabs from 0, so mode 2 opens tab 1.
    cache->setRankCombatTabIdx(mode_ - 1);
    SceneManager::getInstance()->goScene(SceneManager::RANK, true);
}

void CombatModePanel::onEnter() {
    engine::Node::onEnter();
    // Attempts bought elsewhere, or a finished fight's best score, show on the shown mode.
    CustomEventMgr::getInstance()->addEvent(
        EventDef::UI_updateCombat,
        [this](engine::EventCustom*) {
            // mode_ stays 0 until the first loadData(), so an event arriving earlier is ignored.
            if (mode_ > 0) loadData(mode_);
        },
        this);
}

// The event callback holds a bare pointer to the panel, so it is removed whenever the panel leaves
// the stage; onEnter() adds it again.
void CombatModePanel::onExit() {
    CustomEventMgr::getInstance()->removeAllEvents(this);
    engine::Node::onExit();
}
