/*
 * Shows one combat mode as a picture with a name, and an info bar or a lock text. All nodes are
 * built once in init(); updateData() then switches between the empty, locked and open looks by
 * changing visibility, colour and text. While the button is on screen, UI_updateCombat runs
 * updateData() again. The background is the parent of the labels and the bar, so init() fails
 * without it, whereas a missing label or other sprite is skipped.
 */
#include "screens/campaign/CombatModeButton.h"

#include <algorithm>

#include "base/CustomEventMgr.h"
#include "base/LabelEx.h"
#include "base/LabelManager.h"
#include "base/LayoutUtil.h"
#include "base/ResourceManager.h"
#include "base/TexturesConst.h"
#include "base/util/EventDef.h"
#include "base/util/MStringUtils.h"
#include "config/TextDefine.h"
#include "document/CombatItemSaver.h"
#include "document/GameDataMgr.h"
#include "document/MissionStageSaver.h"
#include "engine/render/Sprite.h"
#include "managers/CombatMgr.h"
#include "managers/StringManager.h"
#include "net/RankItemData.h"
#include "net/RankService.h"

namespace {

const char* backgroundOf(int mode) {
    if (mode == CombatMgr::MODE_SURVIVAL) return TexturesConst::COMBAT_MODE_SURVIVE;
    if (mode == CombatMgr::MODE_BOSS_RUSH) return TexturesConst::COMBAT_MODE_BOSSRUSH;
    // Any other mode, EMPTY_SLOT included, gets the blank picture.
    return TexturesConst::COMBAT_MODE_BLANK;
}

}  // namespace

CombatModeButton* CombatModeButton::create(int mode) { return engine::createAutoreleased<CombatModeButton>(mode); }

CombatModeButton::~CombatModeButton() { ResourceManager::getInstance()->releaseResources(this); }

bool CombatModeButton::init() {
    // The background has to come first: the labels and the bar are added to it, and the bar takes
    // its width.
    if (!engine::Node::init() || !initBackground()) return false;
    initLabels();
    initItems();
    // Needed although updateData() also lays out, because for an empty slot that method returns
    // before it gets there.
    layout();
    updateData();
    return true;
}

bool CombatModeButton::initBackground() {
    background_ = ResourceManager::getInstance()->createSprite(this, backgroundOf(mode_));
    if (background_ == nullptr) return false;
    addChild(background_);
    // The button is as large as its picture. CombatModeList uses this size to stack the buttons
    // and to find the touched one.
    setContentSize(background_->getContentSize());
    return true;
}

void CombatModeButton::initLabels() {
    comingSoonLabel_ = LabelManager::createLabel(TextDefine::COMING_SOON, 0, 24, 0xFFFFFF, false);
    if (comingSoonLabel_ != nullptr) {
        // 89 of 255 is about 35 percent opacity, so the text looks faint on the blank picture.
        comingSoonLabel_->setOpacity(89);
        background_->addChild(comingSoonLabel_);
        LayoutUtil::layoutParentCenter(comingSoonLabel_);
    }
    nameLabel_ = LabelManager::createLabel(StringManager::getInstance()->getCombatName(mode_), 0, 36, 0xFFFFEC, false);
    if (nameLabel_ != nullptr) background_->addChild(nameLabel_);
    lockLabel_ = LabelManager::createLabel(std::string(), 0, 24, 0xFF3333, false);
    if (lockLabel_ != nullptr) {
        lockLabel_->enableOutline(engine::Color4B(0, 0, 0, 255), 1);
        background_->addChild(lockLabel_);
    }
}

void CombatModeButton::initItems() {
    // A plain node that groups the bar's parts, so that one setVisible() call shows or hides them
    // all.
    bar_ = engine::Node::create();
    bar_->setContentSize(engine::Size(background_->getContentSize().width, 46));
    background_->addChild(bar_);
    ResourceManager* resources = ResourceManager::getInstance();
    barBackground_ = resources->createSprite(this, TexturesConst::COMBAT_BAR_BG);
    if (barBackground_ != nullptr) bar_->addChild(barBackground_);
    bestPlayerPlate_ = resources->createSprite(this, TexturesConst::COMBAT_BEST_PLAYER);
    // The cup, the title and the player's name hang on the plate and are only created with it.
    // layout() nests its checks in the same way.
    if (bestPlayerPlate_ != nullptr) {
        bar_->addChild(bestPlayerPlate_);
        cup_ = resources->createSprite(this, TexturesConst::RANK_CUP1);
        if (cup_ != nullptr) {
            cup_->setScale(0.7f);
            bestPlayerPlate_->addChild(cup_);
        }
        bestPlayerTitle_ = LabelManager::createLabel(TextDefine::BEST_PLAYER, 0, 24, 0xFFFFEC, false);
        if (bestPlayerTitle_ != nullptr) bestPlayerPlate_->addChild(bestPlayerTitle_);
        bestPlayerName_ = LabelManager::createLabel(std::string(), 4, 24, 0xFFFFEC, false);
        if (bestPlayerName_ != nullptr) bestPlayerPlate_->addChild(bestPlayerName_);
    }
    attemptsLabel_ = LabelManager::createLabel(std::string(), 0, 24, 0xFFFFEC, false);
    if (attemptsLabel_ != nullptr && barBackground_ != nullptr) barBackground_->addChild(attemptsLabel_);
}

void CombatModeButton::layout() {
    LayoutUtil::layoutParentCenter(background_);
    if (nameLabel_ != nullptr) LayoutUtil::layoutParentLeftTop(nameLabel_, 15, -5);
    LayoutUtil::layoutParentBottom(bar_);
    if (bestPlayerPlate_ != nullptr) {
        LayoutUtil::layoutParentLeftBottom(bestPlayerPlate_);
        // The negative offset slides the bar background 45 under the plate's right side, so the
        // two overlap instead of leaving a gap.
        if (barBackground_ != nullptr) LayoutUtil::layoutRight(barBackground_, bestPlayerPlate_, -45, 0);
        if (cup_ != nullptr) LayoutUtil::layoutParentLeftBottom(cup_);
        if (bestPlayerTitle_ != nullptr) {
            LayoutUtil::layoutParentLeft(bestPlayerTitle_, 80, 0);
            // The name starts 5 after the title, whose width depends on the language, so the title
            // must be placed first.
            if (bestPlayerName_ != nullptr) LayoutUtil::layoutRight(bestPlayerName_, bestPlayerTitle_, 5, 0);
        }
    }
    if (attemptsLabel_ != nullptr && barBackground_ != nullptr) LayoutUtil::layoutParentRight(attemptsLabel_, -20, 0);
    if (lockLabel_ != nullptr) LayoutUtil::layoutParentLeftBottom(lockLabel_, 15, 10);
}

void CombatModeButton::updateData() {
    // An empty slot has no unlock zone, ranking or attempts. It returns before any of the lookups
    // by mode and shows only what needs no data.
    if (mode_ < 0) {
        bar_->setVisible(false);
        if (lockLabel_ != nullptr) lockLabel_->setVisible(false);
        if (comingSoonLabel_ != nullptr) comingSoonLabel_->setVisible(true);
        return;
    }
    MissionStageSaver* missions = GameDataMgr::getInst(0)->getMissionSaver();
    CombatMgr* combat = CombatMgr::getInst();
    const int zone = combat->getUnlockZoneId(mode_);
    // The mode opens as soon as the stage id reaches the zone: with zone 5, stage 4 is locked and
    // stage 5 is open.
    locked_ = missions->getStageId() < zone;
    // A locked picture is tinted to about a quarter of its brightness (63 of 255). White restores
    // it, which matters when a refresh finds the mode unlocked.
    background_->setColor(locked_ ? engine::Color3B(63, 63, 63) : engine::Color3B(255, 255, 255));
    if (nameLabel_ != nullptr) {
        if (mode_ == CombatMgr::MODE_SURVIVAL) {
            nameLabel_->enableShadow(engine::Color4B(0, 0, 0, 255), engine::Size(1, -1));
            nameLabel_->setColor(engine::Color3B(255, 255, 236));
        } else if (mode_ == CombatMgr::MODE_BOSS_RUSH) {
            nameLabel_->setColor(engine::Color3B(255, 90, 39));
            nameLabel_->enableGlow(engine::Color4B(198, 0, 0, 255));
        }
    }
    // Every mode other than boss rush reads the survival ranking, so a new mode with its own
    // ranking needs a case here.
    const int rankType = mode_ == CombatMgr::MODE_BOSS_RUSH ? RankItemData::TYPE_BOSSRUSH : RankItemData::TYPE_SURVIVE;
    if (bestPlayerName_ != nullptr) bestPlayerName_->setString(RankService::getInstance()->getBestPlayer(rankType));
    // The bar and the lock text exclude each other: an open mode shows the bar, a locked one the
    // text naming the zone.
    bar_->setVisible(!locked_);
    if (lockLabel_ != nullptr) lockLabel_->setVisible(locked_);
    if (comingSoonLabel_ != nullptr) comingSoonLabel_->setVisible(false);
    if (locked_ && lockLabel_ != nullptr) {
        lockLabel_->setString(StringManager::replace(
            StringManager::getInstance()->getString(TextDefine::COMPETE_ZONE_TO_UNLOCK), std::to_string(zone), "#", 1));
    }
    // Reads as attempts left over the maximum; a stored -1 with a maximum of 3 shows 0/3.
    if (attemptsLabel_ != nullptr) {
        // Before the first daily refill the saver holds -1: no attempt.
        attemptsLabel_->setString(MStringUtils::toString("%d/%d", std::max(missions->getCombatItem(mode_)->getNum(), 0),
                                                         combat->getMaxNum(mode_)));
    }
    // The player's name and the counts may have changed width, so the aligned labels are placed
    // again.
    layout();
}

void CombatModeButton::onEnter() {
    engine::Node::onEnter();
    // Registered under this button as the key, which onExit() uses to remove it.
    CustomEventMgr::getInstance()->addEvent(
        EventDef::UI_updateCombat, [this](engine::EventCustom*) { updateData(); }, this);
}

void CombatModeButton::onExit() {
    // The handler holds a bare pointer to this button, so it has to be gone before the button can
    // be destroyed.
    CustomEventMgr::getInstance()->removeAllEvents(this);
    engine::Node::onExit();
}
