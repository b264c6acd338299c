/*
 * Builds the top bar, the hidden detail panel and one card per mine, then turns taps on open mines
 * into a loaded, visible panel. mineIds_ and items_ run in parallel: the same index means the same
 * mine, and the tap handling relies on it. The touch listener is registered on the first enter,
 * survives exits and is dropped by cleanup.
 */
#include "screens/progression/MineMap.h"

#include "base/LayoutUtil.h"
#include "base/UIHelper.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerTouch.h"
#include "engine/core/Touch.h"
#include "managers/MineMgr.h"
#include "screens/progression/MineItem.h"
#include "screens/progression/MinePanel.h"
#include "screens/progression/MineTopBar.h"
#include "ui/RedDotMgr.h"

using namespace engine;

MineMap* MineMap::create(float width, float height) {
    MineMap* map = createAutoreleased<MineMap>();
    if (map == nullptr) return nullptr;
    map->setContentSize(Size(width, height));
    // Laid out here and not in init, because the size is known only now and the top bar is placed
    // against the map's top.
    map->layout();
    return map;
}

MineMap::~MineMap() = default;

bool MineMap::init() {
    if (!Node::init()) return false;
    return initItems();
}

bool MineMap::initItems() {
    topBar_ = createAutoreleased<MineTopBar>();
    panel_ = createAutoreleased<MinePanel>();
    if (topBar_ == nullptr || panel_ == nullptr) return false;
    addChild(topBar_, 1);
    addChild(panel_);
    panel_->setVisible(false);
    mineIds_ = MineMgr::getInst()->getItems();
    for (size_t i = 0; i < mineIds_.size(); ++i) {
        RefPtr<MineItem> item(createAutoreleased<MineItem>());
        if (!item) return false;
        // Named by position in the list, not by mine id: the first card is mine_0 whatever its id.
        item->setName("mine_" + std::to_string(i));
        item->loadData(mineIds_[i]);
        addChild(item.get());
        RedDotMgr::getInstance()->addMineItemDot(mineIds_[i], item.get(), 0, 0);
        items_.push_back(item);
    }
    return true;
}

void MineMap::layout() {
    LayoutUtil::layoutParentTop(topBar_, 0, 0);
    LayoutUtil::layoutBottomLeft(panel_, topBar_, 100, 0);
    // Fills two columns row by row: 0 and 1, then 2 and 3 below them. Each card is placed against
    // one with a lower index, so the loop has to go upwards.
    for (size_t i = 0; i < items_.size(); ++i) {
        if (i == 0) {
            LayoutUtil::layout(items_[0].get(), 0, 1, topBar_, 1, 0, false, -469, -20);
        } else if (i % 2 == 1) {
            LayoutUtil::layoutRight(items_[i].get(), items_[i - 1].get(), 40, 0);
        } else {
            LayoutUtil::layoutBottom(items_[i].get(), items_[i - 2].get(), 0, -40);
        }
    }
}

void MineMap::onEnter() {
    Node::onEnter();
    if (listener_) return;  // registered once; it stays with the node until cleanup
    listener_ = EventListenerTouchOneByOne::create();
    listener_->setSwallowTouches(true);
    listener_->onTouchBegan = [this](Touch* touch, Event*) { return onTouchBegan(touch); };
    // A refused listener is forgotten, so that the next enter tries again.
    if (!EventDispatcher::getInstance().addNodeListener(listener_, this)) listener_.reset();
}

void MineMap::cleanup() {
    Node::cleanup();
    // The dispatcher drops a cleaned-up node's listeners; the next enter registers again.
    listener_.reset();
}

bool MineMap::onTouchBegan(Touch* touch) {
    if (items_.empty()) return true;
    // Card bounding boxes are in the map's own space, since the cards are its children, so the
    // touch is converted to that space first.
    const Vec2 point = convertToNodeSpace(touch->getLocation());
    const MineMgr* mines = MineMgr::getInst();
    for (size_t i = 0; i < items_.size(); ++i) {
        MineItem* item = items_[i].get();
        if (!item->isVisible() || !UIHelper::isVisibleParent(item) || !mines->isUnlock(mineIds_[i])) continue;
        if (!item->getBoundingBox().containsPoint(point)) continue;
        // The loop does not stop at a hit: if two cards overlap under the point, the later one's
        // mine stays in the panel. For the mine already loaded this call changes nothing, and
        // setVisible alone brings the closed panel back.
        panel_->loadData(mineIds_[i]);
        panel_->setVisible(true);
    }
    return true;
}

Node* MineMap::getMineItem(int index) const {
    return index >= 0 && index < getMineItemCount() ? items_[index].get() : nullptr;
}

// May create the idle page as a side effect, and is null when that page cannot be made.
Node* MineMap::getWorkNode() { return panel_->getWorkNode(); }

Node* MineMap::getStartNode() { return panel_->getStartNode(); }
