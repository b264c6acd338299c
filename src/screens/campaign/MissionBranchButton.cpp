/*
 * Builds a list entry from sprites and labels, fills it from a mission saver and then rewrites its
 * countdown on each frame. loadData stores the seq id with which update asks MissionManager for
 * the remaining time, so the entry keeps its placeholder time until a saver has been loaded. The
 * selected state is held nowhere but in the visibility of the selection sprite.
 */
#include "screens/campaign/MissionBranchButton.h"

#include <string>

#include "base/LabelEx.h"
#include "base/LabelManager.h"
#include "base/LayoutUtil.h"
#include "base/ResourceManager.h"
#include "base/TexturesConst.h"
#include "base/util/MStringUtils.h"
#include "config/TextDefine.h"
#include "document/MissionItemSaver.h"
#include "engine/render/Sprite.h"
#include "managers/MissionManager.h"
#include "managers/StringManager.h"

MissionBranchButton::~MissionBranchButton() { ResourceManager::getInstance()->releaseResources(this); }

bool MissionBranchButton::init() {
    if (!Node::init()) return false;
    ResourceManager* resources = ResourceManager::getInstance();
    background_ = resources->createSprite(this, TexturesConst::MISSION_ITEM_BG);
    // The background gives the node its size and carries the other parts, so init fails without
    // it. A missing selection sprite is tolerated, and the methods that use it test for null.
    if (background_ == nullptr) return false;
    addChild(background_);
    setContentSize(background_->getContentSize());
    if ((selection_ = resources->createSprite(this, TexturesConst::MISSION_ITEM_SELECTED)) != nullptr) {
        background_->addChild(selection_);
        selection_->setVisible(false);
    }
    nameLabel_ = LabelManager::createLabel(std::string("mission"), 0, 30, 0xfdb239, false);
    expiryLabel_ = LabelManager::createLabel(std::string("00:00:00"), 0, 18, 0xffffec, false);
    if (nameLabel_ == nullptr || expiryLabel_ == nullptr) return false;
    // Anchored at their lower left corner, the labels grow to the right when the text gets longer,
    // so update can change the time without a new layout.
    nameLabel_->setAnchorPoint(engine::Vec2(0, 0));
    expiryLabel_->setAnchorPoint(engine::Vec2(0, 0));
    background_->addChild(nameLabel_);
    background_->addChild(expiryLabel_);
    layout();
    return true;
}

void MissionBranchButton::layout() {
    LayoutUtil::layoutParentCenter(background_);
    if (selection_ != nullptr) LayoutUtil::layoutParentCenter(selection_);
    LayoutUtil::layoutParentLeftTop(nameLabel_, 10, -8);
    LayoutUtil::layoutParentLeftBottom(expiryLabel_, 10, 8);
}

void MissionBranchButton::loadData(const MissionItemSaver* saver) {
    if (saver == nullptr) return;
    seqId_ = saver->getSeqId();
    loaded_ = true;
    MissionManager* missions = MissionManager::getInstance();
    nameLabel_->setString(
        StringManager::getInstance()->getMissionName(missions->getMissionType(saver->getMissionId())));
    // The new name can differ in size from the text that was placed before.
    layout();
}

void MissionBranchButton::update(float) {
    // Updates start on entering the scene, which may come before loadData; seqId_ would then still
    // be 0, the id of the main mission.
    if (!loaded_) return;
    const int left = MissionManager::getInstance()->getMissionExpireLeft(seqId_);
    expiryLabel_->setString(StringManager::getInstance()->getString(TextDefine::End_in) + " " +
                            MStringUtils::toTimeStringMinuteSecond(left));
}

void MissionBranchButton::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

void MissionBranchButton::selected() {
    if (selection_ != nullptr) selection_->setVisible(true);
}

void MissionBranchButton::unselected() {
    if (selection_ != nullptr) selection_->setVisible(false);
}

bool MissionBranchButton::isSelected() const { return selection_ != nullptr && selection_->isVisible(); }
