/*
 * Builds the double-width card for a weapon's cube and refreshes it in place. The init steps
 * create the nodes, and loadData() then changes their visibility, text and animation, so it needs
 * those steps to have succeeded and can be called repeatedly. Id 0 shows the lock group instead of
 * the cube, while a cube at level 0 is shown greyed and without its level.
 */
#include "screens/progression/AccessoryCoreItem.h"

#include "base/LabelEx.h"
#include "base/LabelManager.h"
#include "base/LayoutUtil.h"
#include "base/ResourceManager.h"
#include "base/SkeletonAnimationExt.h"
#include "base/SpineDataCache.h"
#include "base/SpinesConst.h"
#include "base/TexturesConst.h"
#include "config/TextDefine.h"
#include "document/AccessoryItemSaver.h"
#include "document/GameDataMgr.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/render/Sprite.h"
#include "managers/StringManager.h"
#include "screens/progression/AccessoryCardFrame.h"
#include "screens/progression/ResearchDrawing.h"

engine::Node* AccessoryCoreItem::getFrameNode() const { return frame_; }

const char* AccessoryCoreItem::cubeAnimation(int cubeId) {
    static const char* const NAMES[] = {"jiqiangpao_play", "sandanpao_play", "zhongpao_play",   "jiguangpao_play",
                                        "jujita_play",     "liudanta_play",  "bingdongta_play", "dianta_play"};
    // Covers ids 3001 to 3008, both included: 3003 gives NAMES[2], "zhongpao_play", while 3009
    // gives null, which loadData() takes as no animation to start.
    return cubeId >= 3001 && cubeId <= 3008 ? NAMES[cubeId - 3001] : nullptr;
}

bool AccessoryCoreItem::initBackgrounds() {
    frame_ = AccessoryCardFrame::createBackground();
    typeBadge_ = ResourceManager::getInstance()->createSprite(this, TexturesConst::ACCESSORY_TYPE_CORE);
    if (frame_ == nullptr || typeBadge_ == nullptr) return false;
    addChild(frame_);
    setContentSize(frame_->getContentSize());
    typeBadgeImage_ = TexturesConst::ACCESSORY_TYPE_CORE;
    frame_->addChild(typeBadge_);
    cube_ =
        SkeletonAnimationExt::create(SpineDataCache::getInstance()->addSpineData(SpinesConst::MOFANG_EFFECTS[1], 1.0f));
    // The cube is optional: the card still initialises without it, so later calls on cube_ test it
    // for null first. The frame, badge and label are required.
    if (cube_ != nullptr) {
        cube_->setVisible(false);
        cube_->setScale(0.55f);
        addChild(cube_);
    }
    levelLabel_ = LabelManager::createLabel("", 0, 24, 0xFFFFEC, false);
    if (levelLabel_ == nullptr) return false;
    levelLabel_->setAnchorPoint(engine::Vec2(0, 0));
    levelLabel_->setVisible(false);
    frame_->addChild(levelLabel_, 1);
    return true;
}

bool AccessoryCoreItem::initItems() {
    lock_ = AccessoryCardFrame::createLockGroup(this, lockLabel_);
    if (lock_ == nullptr) return false;
    addChild(lock_);
    return true;
}

void AccessoryCoreItem::layout() {
    LayoutUtil::layoutParentCenter(frame_);
    LayoutUtil::layoutParentLeftTop(typeBadge_);
    LayoutUtil::layoutParentCenter(lock_);
    if (cube_ != nullptr) LayoutUtil::layoutParentCenter(cube_);
    LayoutUtil::layoutParentLeftBottom(levelLabel_, 3, 3);
}

void AccessoryCoreItem::loadData(int cubeId) {
    // A negative id hides the type badge and leaves the other nodes and fields as the last load
    // set them.
    if (cubeId < 0) {
        typeBadge_->setVisible(false);
        return;
    }
    equipType_ = CORE_TYPE;
    itemId_ = cubeId;
    lock_->setVisible(cubeId == 0);
    if (cube_ != nullptr) cube_->setVisible(cubeId != 0);
    typeBadge_->setVisible(cubeId != 0);
    equipLocked_ = cubeId == 0;
    if (cubeId == 0) {
        levelLabel_->setVisible(false);
        layout();
        return;
    }
    if (cube_ != nullptr && cubeAnimation(cubeId) != nullptr) cube_->setAnimationExt(0, cubeAnimation(cubeId), true);
    const AccessoryItemSaver* saver = GameDataMgr::getInst(0)->getAccessory(cubeId);
    // A cube without a saver counts as level 0, so it is greyed and its level label stays hidden.
    const int level = saver != nullptr ? saver->getLevel() : 0;
    ResearchDrawing::setGrey(cube_, level == 0);
    levelLabel_->setString(StringManager::getInstance()->getString(TextDefine::LV) + std::to_string(level));
    levelLabel_->setVisible(level != 0);
    typeBadge_->setVisible(true);
    // Runs after the label has its new string, so the placement works from the current text.
    layout();
}
