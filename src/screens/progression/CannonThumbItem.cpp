/*
 * Draws one weapon slot from three stacked sprites and loads its look from the saved weapon, so
 * that updateData can repeat the load after a change.
 */
#include "screens/progression/CannonThumbItem.h"

#include "base/LayoutUtil.h"
#include "base/ResourceClass.h"
#include "base/ResourceManager.h"
#include "base/TexturesConst.h"
#include "document/GameDataMgr.h"
#include "document/WeaponItemSaver.h"
#include "engine/render/Sprite.h"
#include "managers/WeaponMgr.h"
#include "screens/progression/ResearchDrawing.h"

CannonThumbItem::~CannonThumbItem() { ResourceManager::getInstance()->releaseResources(this); }

bool CannonThumbItem::init() {
    if (!Node::init()) return false;
    ResourceManager* resources = ResourceManager::getInstance();
    frame_ = resources->createSprite(this, TexturesConst::RESEARCH_WEAPON_THUMB_FRAME);
    picture_ = resources->createSprite(this, TexturesConst::WEAPON_THUMB_110);
    lock_ = resources->createSprite(this, TexturesConst::COMMON_ICON_LOCK);
    if (frame_ == nullptr || picture_ == nullptr || lock_ == nullptr) return false;
    addChild(frame_);
    // The item takes the size of its frame; the column's spacing and touch boxes rest on it.
    setContentSize(frame_->getContentSize());
    pictureWeaponId_ = 110;
    picture_->setScale(0.4f);
    addChild(picture_, 2);
    addChild(lock_, 3);
    layout();
    return true;
}

void CannonThumbItem::layout() {
    LayoutUtil::layoutParentCenter(frame_);
    LayoutUtil::layoutParentCenter(picture_);
    LayoutUtil::layoutParentCenter(lock_);
}

// The id is stored before the lookup, so a later updateData asks for the same weapon even if none
// was found now. Without a saved weapon the look stays as it was. The level alone decides the
// lock, which turns the picture grey and shows the lock sprite above it.
void CannonThumbItem::loadData(int weaponId) {
    weaponId_ = weaponId;
    const WeaponItemSaver* weapon = GameDataMgr::getInst(0)->getWeapon(weaponId);
    if (weapon == nullptr) return;
    const bool locked = WeaponMgr::isLock(weapon->getLevel());
    if (weapon->getItemId() != pictureWeaponId_)
        ResearchDrawing::showPicture(
            picture_, this,
            ResourceClass::getWeaponThumb(WeaponMgr::getModelId(weapon->getItemId(), weapon->getSkin())));
    ResearchDrawing::setGrey(picture_, locked);
    lock_->setVisible(locked);
}
