/*
 * Draws one item by its id and opens its information popup on a tap. loadData sorts the id into
 * cube, skin, accessory fragment or anything else, and shows either the cube skeleton or the still
 * icon, with the rank frame behind it where the kind has one. The touch listener lives only
 * between onEnter and onExit; touchBegan decides whether to take a touch and touchEnded whether it
 * was a tap.
 */
#include "ui/ItemSprite.h"

#include "base/BrightenSprite.h"
#include "base/LayoutUtil.h"
#include "base/ResourceClass.h"
#include "base/ResourceManager.h"
#include "base/SkeletonAnimationExt.h"
#include "base/SpineDataCache.h"
#include "base/SpinesConst.h"
#include "base/TexturesConst.h"
#include "base/UIHelper.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerTouch.h"
#include "engine/core/Touch.h"
#include "engine/render/SpriteFrame.h"
#include "managers/AccessoryMgr.h"
#include "managers/MaterialMgr.h"
#include "managers/WeaponMgr.h"
#include "ui/ItemBgSprite.h"
#include "ui/MaterialInfoPopup.h"
#include "ui/PopupMgr.h"

using namespace engine;

ItemSprite::~ItemSprite() { ResourceManager::getInstance()->releaseResources(this); }

const char* ItemSprite::cubeAnimation(int cubeId) {
    static const char* const names[] = {"jiqiangpao_play", "sandanpao_play", "zhongpao_play",   "jiguangpao_play",
                                        "jujita_play",     "liudanta_play",  "bingdongta_play", "dianta_play"};
    // Id 3001 maps to index 0 and 3008 to index 7; other ids give an empty name.
    const int index = cubeId - 3001;
    return index >= 0 && index < 8 ? names[index] : "";
}

bool ItemSprite::init() {
    if (!Node::init()) return false;
    setContentSize(Size(SIZE, SIZE));
    // Loads the texture in this node's name, so the destructor's release covers it.
    ResourceManager::getInstance()->loadTexture(this, TexturesConst::ITEM_2000);
    icon_ = BrightenSprite::create(TexturesConst::ITEM_2000);
    rankFrame_ = createAutoreleased<ItemBgSprite>();
    if (icon_ == nullptr || rankFrame_ == nullptr) return false;
    icon_->setAnchorPoint(Vec2(0.5f, 0.5f));
    addChild(icon_, 1);
    LayoutUtil::layoutParentCenter(icon_, 0, 0);
    addChild(rankFrame_);
    LayoutUtil::layoutParentCenter(rankFrame_, 0, 0);
    // The frame stays hidden until loadData meets a kind that uses it.
    rankFrame_->setRank(1, false);
    return true;
}

void ItemSprite::showIcon(const std::string& path, float scale) {
    // If the frame cannot be made, the previous picture stays, but the scale and visibility are
    // still applied.
    if (SpriteFrame* frame = ResourceManager::getInstance()->createFrame(this, path)) icon_->setSpriteFrame(frame);
    icon_->setScale(scale);
    icon_->setVisible(true);
    LayoutUtil::layoutParentCenter(icon_, 0, 0);
    // The skeleton is hidden, not removed, so that the next cube id can reuse it.
    if (cube_ != nullptr) cube_->setVisible(false);
}

void ItemSprite::loadData(int itemId, bool withBackground) {
    if (itemId == itemId_) return;
    if (MaterialMgr::isCube(itemId)) {
        SpineData* data = SpineDataCache::getInstance()->addSpineData(SpinesConst::MOFANG_EFFECTS[1], 1);
        // A skeleton is tied to the data it was made from, so it is rebuilt when the cache returns
        // a different object.
        if (cube_ != nullptr && cube_->getSpineData() != data) {
            cube_->removeFromParent();
            cube_ = nullptr;
        }
        if (cube_ == nullptr) {
            cube_ = SkeletonAnimationExt::create(data);
            if (cube_ != nullptr) {
                addChild(cube_);
                LayoutUtil::layoutParentCenter(cube_, 0, 0);
            }
        }
        // Without a skeleton the icon is still hidden below, which leaves just the rank frame.
        if (cube_ != nullptr) {
            cube_->setAnimationExt(0, cubeAnimation(itemId), true);
            cube_->setVisible(true);
            cube_->setScale(0.6f);
        }
        icon_->setVisible(false);
        // Rank 5 selects the gold frame and, as ItemBgSprite cuts ranks above 4, its highest
        // animation.
        rankFrame_->setRank(5, withBackground);
    } else if (MaterialMgr::isSkin(itemId)) {
        rankFrame_->setRank(1, false);
        showIcon(ResourceClass::getSkinBoxId(WeaponMgr::getSkinBoxId(itemId)), 0.7f);
    } else if (MaterialMgr::isAccessoryFragment(itemId)) {
        // Fragments are the one kind whose frame follows a rank looked up by id.
        rankFrame_->setRank(AccessoryMgr::getRank(itemId), withBackground);
        showIcon(ResourceClass::getItemIcon(itemId), 0.7f);
    } else {
        rankFrame_->setRank(1, false);
        showIcon(ResourceClass::getItemIcon(itemId), 1.0f);
    }
    itemId_ = itemId;
}

void ItemSprite::setTouchSwallow(bool swallow) {
    // The flag is kept for the listener that the next onEnter creates; a listener already running
    // is changed at once.
    swallow_ = swallow;
    if (listener_) listener_->setSwallowTouches(swallow);
}

void ItemSprite::onEnter() {
    Node::onEnter();
    listener_ = EventListenerTouchOneByOne::create();
    listener_->setSwallowTouches(swallow_);
    listener_->onTouchBegan = [this](Touch* touch, Event*) { return touchBegan(touch); };
    listener_->onTouchEnded = [this](Touch* touch, Event*) { touchEnded(touch); };
    EventDispatcher::getInstance().addNodeListener(listener_, this);
}

void ItemSprite::onExit() {
    // The listener's callbacks capture this node, so it is removed before the node leaves the
    // scene and a fresh one is made on the next entry.
    if (listener_) EventDispatcher::getInstance().removeListener(listener_.get());
    listener_.reset();
    Node::onExit();
}

bool ItemSprite::touchBegan(Touch* touch) {
    // The node's own visibility is not enough: a hidden ancestor must also stop the touch.
    if (!touchEnabled_ || !isVisible() || !UIHelper::isVisibleParent(this) || getParent() == nullptr) return false;
    // The bounding box is in the parent's coordinates, so the touch is converted to the parent's
    // space, not to this node's. Returning false leaves the touch to other listeners, and
    // touchEnded is then not called for it.
    return getBoundingBox().containsPoint(getParent()->convertToNodeSpace(touch->getLocation()));
}

void ItemSprite::touchEnded(Touch* touch) {
    // Compares only the start and end points, so a finger that wanders off and comes back still
    // taps. A shift of 6 across and 8 up is exactly 10 and still counts.
    if (touch->getStartLocation().distance(touch->getLocation()) > TAP_SLOP || getParent() == nullptr) return;
    if (!getBoundingBox().containsPoint(getParent()->convertToNodeSpace(touch->getLocation()))) return;
    PopupMgr::getInstance()->addPopup(MaterialInfoPopup::create(itemId_), true);
}
