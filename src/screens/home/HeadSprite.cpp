/*
 * Shows a head icon centred in a frame. init puts icon 01 in place, and loadData swaps the picture
 * on that same sprite.
 */
#include "screens/home/HeadSprite.h"

#include "base/LayoutUtil.h"
#include "base/ResourceClass.h"
#include "base/ResourceManager.h"
#include "base/TexturesConst.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrame.h"

HeadSprite::~HeadSprite() { ResourceManager::getInstance()->releaseResources(this); }

bool HeadSprite::init() {
    if (!Node::init()) return false;
    ResourceManager* resources = ResourceManager::getInstance();
    frame_ = resources->createSprite(this, TexturesConst::PLAYER_HEAD_FRAME);
    icon_ = resources->createSprite(this, TexturesConst::HEAD_ICON_01);
    if (frame_ == nullptr || icon_ == nullptr) return false;
    addChild(frame_);
    // The node takes the frame's size before layout, which centres both sprites in it.
    setContentSize(frame_->getContentSize());
    addChild(icon_, 1);
    layout();
    return true;
}

void HeadSprite::loadData(int iconId) {
    if (icon_ == nullptr) return;
    // Without a frame for the id the sprite keeps the picture it shows, icon 01 on a new node.
    if (engine::SpriteFrame* frame =
            ResourceManager::getInstance()->createFrame(this, ResourceClass::getHeadIcon(iconId)))
        icon_->setSpriteFrame(frame);
    // Centred again because the new picture may differ in size.
    layout();
}

void HeadSprite::layout() {
    if (frame_ == nullptr) return;
    LayoutUtil::layoutParentCenter(frame_);
    LayoutUtil::layoutParentCenter(icon_);
}
