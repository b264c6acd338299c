/*
 * Builds one selectable cell of the head icon grid from a background, a selection frame and a
 * HeadSprite. HeadPanel creates the cell, calls loadData once with an icon id and then switches
 * the frame through selected and unselected.
 */
#include "screens/home/HeadItem.h"

#include "base/LayoutUtil.h"
#include "base/ResourceManager.h"
#include "base/TexturesConst.h"
#include "base/util/MStringUtils.h"
#include "engine/render/Sprite.h"
#include "screens/home/HeadSprite.h"

HeadItem::~HeadItem() { ResourceManager::getInstance()->releaseResources(this); }

bool HeadItem::init() {
    if (!TableViewCell::init()) return false;
    ResourceManager* resources = ResourceManager::getInstance();
    background_ = resources->createSprite(this, TexturesConst::PLAYER_HEAD_BG);
    frame_ = resources->createSprite(this, TexturesConst::RESEARCH_WEAPON_THUMB_SELECTED);
    head_ = engine::createAutoreleased<HeadSprite>();
    if (background_ == nullptr || frame_ == nullptr || head_ == nullptr) return false;
    addChild(background_);
    addChild(frame_);
    // Order 2 keeps the head above the background and the frame, whichever is visible.
    addChild(head_, 2);
    setContentSize(background_->getContentSize());
    LayoutUtil::layoutParentCenter(background_);
    LayoutUtil::layoutParentCenter(frame_);
    LayoutUtil::layoutParentCenter(head_);
    // A new cell starts with its frame hidden, so selecting is an explicit step of the owner.
    unselected();
    return true;
}

void HeadItem::loadData(int iconId) {
    iconId_ = iconId;
    // The node name carries the id: icon 7 becomes "head_icon_7".
    setName("head_icon_" + MStringUtils::toString(iconId));
    if (head_ != nullptr) head_->loadData(iconId);
}

void HeadItem::selected() {
    selected_ = true;
    if (frame_ != nullptr) frame_->setVisible(true);
}

void HeadItem::unselected() {
    selected_ = false;
    if (frame_ != nullptr) frame_->setVisible(false);
}
