/*
 * Offers four weapon tiles in a grid and reports which one was tapped. init creates the tiles and
 * the touch listener once; loadData fills them for cannons or towers and stores the callback for
 * the pick. A touch is resolved to a tile index on press and again on release, and only a matching
 * pair counts as a pick. The owner shows the chooser; the touch handlers hide it.
 */
#include "screens/campaign/EquipWeaponView.h"

#include <string>

#include "base/LayoutUtil.h"
#include "base/ResourceManager.h"
#include "base/TexturesConst.h"
#include "base/UIHelper.h"
#include "document/GameDataMgr.h"
#include "document/WeaponItemSaver.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerTouch.h"
#include "engine/core/Touch.h"
#include "engine/render/Sprite.h"
#include "screens/campaign/EquipShowNode.h"

using namespace engine;

EquipWeaponView::~EquipWeaponView() { ResourceManager::getInstance()->releaseResources(this); }

bool EquipWeaponView::init() {
    if (!Node::init()) return false;
    background_ = ResourceManager::getInstance()->createSprite(this, TexturesConst::EQUIP_CHOOSE_WEAPON_BG);
    if (background_ == nullptr) return false;
    addChild(background_);
    setContentSize(background_->getContentSize());
    // Tile index i stands for weapon id base + i in loadData, so the order here fixes which weapon
    // appears where.
    for (std::size_t i = 0; i < thumbs_.size(); ++i) {
        EquipShowNode* thumb = createAutoreleased<EquipShowNode>();
        if (thumb == nullptr) return false;
        thumb->setContentSize(Size(117, 95));
        thumb->setName("weapon_choice_" + std::to_string(i));
        addChild(thumb);
        thumbs_[i] = thumb;
    }
    listener_ = EventListenerTouchOneByOne::create();
    listener_->setSwallowTouches(true);
    listener_->onTouchBegan = [this](Touch* touch, Event* event) { return onTouchBegan(touch, event); };
    listener_->onTouchEnded = [this](Touch* touch, Event* event) { onTouchEnded(touch, event); };
    EventDispatcher::getInstance().addNodeListener(listener_, this);
    layout();
    return true;
}

void EquipWeaponView::layout() {
    LayoutUtil::layoutParentCenter(background_);
    // Corners meet at the centre, 4 units apart.
    const Vec2 middle(getContentSize().width / 2, getContentSize().height / 2);
    // For each tile, the corner that faces the centre, as a fraction of its size. Tile 0 uses its
    // right bottom corner: whatever the anchor, its right edge lands at middle.x - 2 and its
    // bottom at middle.y + 2, so it sits top left. Tiles 1, 2 and 3 follow as top right, bottom
    // left and bottom right.
    const Vec2 corners[4] = {Vec2(1, 0), Vec2(0, 0), Vec2(1, 1), Vec2(0, 1)};
    const Vec2 offsets[4] = {Vec2(-2, 2), Vec2(2, 2), Vec2(-2, -2), Vec2(2, -2)};
    for (std::size_t i = 0; i < thumbs_.size(); ++i) {
        EquipShowNode* thumb = thumbs_[i];
        const Size size = thumb->getContentSize();
        const Vec2 anchor = thumb->getAnchorPoint();
        thumb->setPosition(middle.x + offsets[i].x + (anchor.x - corners[i].x) * size.width,
                           middle.y + offsets[i].y + (anchor.y - corners[i].y) * size.height);
        thumb->layout();
    }
}

void EquipWeaponView::loadData(bool towers, PickCallback callback) {
    pickCallback_ = std::move(callback);
    firstFreeThumb_ = nullptr;
    const int base = towers ? TOWER_BASE : CANNON_BASE;
    GameDataMgr* data = GameDataMgr::getInst(0);
    for (std::size_t i = 0; i < thumbs_.size(); ++i) {
        const int id = base + static_cast<int>(i);
        thumbs_[i]->loadData(id);
        const WeaponItemSaver* weapon = data->getWeapon(id);
        // The first owned weapon not yet equipped wins. For towers with 21 equipped and 22 at
        // level 3, that is tile 1; if none qualifies, tile 0 is the fallback.
        if (firstFreeThumb_ == nullptr && weapon != nullptr && !data->isWeaponEquipped(id) && weapon->getLevel() > 0)
            firstFreeThumb_ = thumbs_[i];
    }
    if (firstFreeThumb_ == nullptr) firstFreeThumb_ = thumbs_[0];
    layout();
}

int EquipWeaponView::getTouchIdx(const Vec2& location) const {
    const Vec2 point = convertToNodeSpace(location);
    for (std::size_t i = 0; i < thumbs_.size(); ++i)
        if (!thumbs_[i]->isLocked() && thumbs_[i]->getBoundingBox().containsPoint(point)) return static_cast<int>(i);
    return -1;
}

bool EquipWeaponView::onTouchBegan(Touch* touch, Event*) {
    if (!isVisible() || !UIHelper::isVisibleParent(this)) return false;
    touchIdx_ = getTouchIdx(touch->getLocation());
    // A press on a locked tile, a gap or anywhere outside gives -1: the chooser closes and does
    // not claim the touch.
    if (touchIdx_ == -1) {
        setVisible(false);
        return false;
    }
    return true;
}

void EquipWeaponView::onTouchEnded(Touch* touch, Event*) {
    const int index = getTouchIdx(touch->getLocation());
    // Releasing over another tile, or off the tiles, cancels the pick but leaves the chooser open.
    if (index != touchIdx_) return;
    // Stored before the callback runs, because the callback is not given the index and its
    // receiver has to read it through getSelectIdx.
    selectIdx_ = index;
    if (pickCallback_) pickCallback_(getParent());
    setVisible(false);
}
