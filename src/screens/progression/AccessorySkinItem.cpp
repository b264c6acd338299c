/*
 * Variant of the card for a weapon's skin, built from its own frame, badge, picture and lock in
 * place of the base parts. The inherited init calls the overrides here, and the two-argument
 * loadData hides the base one, which needs parts such as the stars and the plus that this card
 * leaves null.
 */
#include "screens/progression/AccessorySkinItem.h"

#include "base/BrightenSprite.h"
#include "base/LayoutUtil.h"
#include "base/ResourceManager.h"
#include "base/TexturesConst.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/render/Sprite.h"
#include "managers/WeaponMgr.h"
#include "screens/progression/AccessoryCardFrame.h"
#include "screens/progression/ResearchDrawing.h"

engine::Node* AccessorySkinItem::getFrameNode() const { return frame_; }

bool AccessorySkinItem::initBackgrounds() {
    frame_ = AccessoryCardFrame::createBackground();
    typeBadge_ = ResourceManager::getInstance()->createSprite(this, TexturesConst::ACCESSORY_TYPE_SKIN);
    picture_ = BrightenSprite::create(TexturesConst::WEAPON_SKIN_0);
    if (frame_ == nullptr || typeBadge_ == nullptr || picture_ == nullptr) return false;
    addChild(frame_);
    setContentSize(frame_->getContentSize());
    typeBadgeImage_ = TexturesConst::ACCESSORY_TYPE_SKIN;
    typeBadge_->setVisible(false);
    frame_->addChild(typeBadge_);
    picture_->setVisible(false);
    picture_->setScale(0.5f);
    frame_->addChild(picture_);
    // Matches the WEAPON_SKIN_0 picture made above; loadData swaps the picture only when the kind
    // differs from this.
    boxKind_ = 0;
    return true;
}

bool AccessorySkinItem::initItems() {
    lock_ = AccessoryCardFrame::createLockGroup(this, lockLabel_);
    if (lock_ == nullptr) return false;
    addChild(lock_);
    return true;
}

void AccessorySkinItem::layout() {
    LayoutUtil::layoutParentCenter(frame_);
    LayoutUtil::layoutParentLeftTop(typeBadge_);
    LayoutUtil::layoutParentCenter(lock_);
    LayoutUtil::layoutParentCenter(picture_);
}

void AccessorySkinItem::loadData(int type, int skinId) {
    equipType_ = type;
    // An id of 0 or below shows the lock; a negative one also leaves itemId_ and the box as they
    // were, while 0 is stored. For a real skin the picture depends only on whether its box id is
    // above 0.
    const bool locked = skinId < 1;
    lock_->setVisible(locked);
    typeBadge_->setVisible(!locked);
    picture_->setVisible(!locked);
    equipLocked_ = locked;
    if (skinId < 0) return;
    itemId_ = skinId;
    const int kind = WeaponMgr::getSkinBoxId(skinId) > 0 ? 1 : 0;
    if (kind != boxKind_) {
        boxKind_ = kind;
        ResearchDrawing::showPicture(picture_, this,
                                     kind == 1 ? TexturesConst::WEAPON_SKIN_1 : TexturesConst::WEAPON_SKIN_0);
    }
}
