/*
 * Shows one of two weapon groups in a shared column of slots and turns touches into a selection.
 * loadData makes the items of both groups, with the group not shown hidden. Touches, the restored
 * choice and a change of group all go through onItemSelected, which moves the one selection frame,
 * stores the index in UIDataCache and dispatches UI_updateWeapon. While on the stage the column
 * listens to that event too and reloads its own items.
 */
#include "screens/progression/CannonThumbGroup.h"

#include "base/CustomEventMgr.h"
#include "base/LayoutUtil.h"
#include "base/ResourceManager.h"
#include "base/SoundManager.h"
#include "base/SoundsConst.h"
#include "base/TexturesConst.h"
#include "base/util/EventDef.h"
#include "engine/core/CompositeActions.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerTouch.h"
#include "engine/core/Touch.h"
#include "engine/render/Sprite.h"
#include "managers/WeaponMgr.h"
#include "scenes/UIDataCache.h"
#include "ui/RedDotMgr.h"
#include "ui/UIActionMgr.h"

namespace {
constexpr float GAP = 20;
}

// The touch callbacks hold a raw pointer to this group, so the listener must go with it. It is
// null if the group never entered the stage.
CannonThumbGroup::~CannonThumbGroup() {
    if (listener_) engine::EventDispatcher::getInstance().removeListener(listener_.get());
    ResourceManager::getInstance()->releaseResources(this);
}

// shownGroup_ has to be set before loadData, which hides the other group by it, and before
// rememberedIndex, which picks the cache entry by it. Selecting comes last because it needs the
// items. A remembered index with no item leaves nothing selected.
bool CannonThumbGroup::init() {
    if (!Node::init()) return false;
    setCascadeOpacityEnabled(true);
    setContentSize(engine::Size(100, 460));
    selectionFrame_ = ResourceManager::getInstance()->createSprite(this, TexturesConst::RESEARCH_WEAPON_THUMB_SELECTED);
    if (selectionFrame_ == nullptr) return false;
    addChild(selectionFrame_, 1);
    shownGroup_ = UIDataCache::getInstance()->getWeaponIdx() == 1 ? 1 : 0;
    loadData();
    layout();
    onItemSelected(rememberedIndex());
    return true;
}

int CannonThumbGroup::rememberedIndex() const {
    UIDataCache* cache = UIDataCache::getInstance();
    return shownGroup_ == 1 ? cache->getTowerIdx() : cache->getCannonIdx();
}

// Appends to items_ without clearing it; init calls it once. Later refreshes go through
// updateData, which reloads the existing items.
void CannonThumbGroup::loadData() {
    weaponIds_[0] = WeaponMgr::getCannons();
    weaponIds_[1] = WeaponMgr::getTowers();
    for (int group = 0; group < 2; ++group) {
        for (size_t i = 0; i < weaponIds_[static_cast<size_t>(group)].size(); ++i) {
            const int id = weaponIds_[static_cast<size_t>(group)][i];
            CannonThumbItem* item = engine::createAutoreleased<CannonThumbItem>();
            if (item == nullptr) continue;
            item->loadData(id);
            item->setName("weapon_" + std::to_string(id));
            addChild(item);
            items_[static_cast<size_t>(group)].emplace_back(item);
            item->setVisible(group == shownGroup_);
            RedDotMgr::getInstance()->addWeaponDot(id, item, 0, 0);
        }
    }
}

// Cannons form the column, each 20 below the one before. Every tower with a cannon of the same
// index is centred on it, so both groups use the same slots.
void CannonThumbGroup::layout() {
    auto& cannons = items_[0];
    for (size_t i = 0; i < cannons.size(); ++i) {
        if (i == 0)
            LayoutUtil::layoutParentTop(cannons[i].get());
        else
            LayoutUtil::layoutBottom(cannons[i].get(), cannons[i - 1].get(), 0, -GAP);
    }
    for (size_t i = 0; i < items_[1].size() && i < cannons.size(); ++i)
        LayoutUtil::layoutCenter(items_[1][i].get(), cannons[i].get());
}

// Gives null for an index outside the list, which callers use to skip empty slots. The group is
// not checked and must be 0 or 1.
CannonThumbItem* CannonThumbGroup::getItem(int group, int index) const {
    const auto& list = items_[static_cast<size_t>(group)];
    return index >= 0 && static_cast<size_t>(index) < list.size() ? list[static_cast<size_t>(index)].get() : nullptr;
}

// Gives 0 while nothing valid is selected.
int CannonThumbGroup::getSelectedWeaponId() const {
    const auto& ids = weaponIds_[static_cast<size_t>(shownGroup_)];
    return selectedIndex_ >= 0 && static_cast<size_t>(selectedIndex_) < ids.size()
               ? ids[static_cast<size_t>(selectedIndex_)]
               : 0;
}

void CannonThumbGroup::updateData() {
    for (auto& group : items_)
        for (auto& item : group) item->updateData();
}

void CannonThumbGroup::onEnter() {
    Node::onEnter();
    auto& shown = items_[static_cast<size_t>(shownGroup_)];
    if (!shown.empty()) {
        // Entrance: each item is moved left by its width plus the gap, then gets a move of the
        // same offset to come back to its place. The delay grows by one interval per slot, so slot
        // 0 waits EnterDelay and slot 2 waits EnterDelay plus two intervals.
        const engine::Vec2 offset(shown[0]->getContentSize().width + GAP, 0);
        for (size_t i = 0; i < shown.size() && i < SHOWN; ++i) {
            shown[i]->setPosition(shown[i]->getPosition() - offset);
            shown[i]->runAction(engine::Sequence::create(
                {engine::DelayTime::create(static_cast<float>(i) * UIActionMgr::EnterDelayInterval +
                                           UIActionMgr::EnterDelay),
                 UIActionMgr::createEnterMoveAction(offset)}));
        }
    }
    // Made on the first entry only. onExit leaves it in place, so entering again does not add a
    // second one.
    if (!listener_) {
        listener_ = engine::EventListenerTouchOneByOne::create();
        listener_->onTouchBegan = [this](engine::Touch* touch, engine::Event*) { return onTouchBegan(touch); };
        listener_->onTouchEnded = [this](engine::Touch* touch, engine::Event*) { onTouchEnded(touch); };
        listener_->onTouchCancelled = [this](engine::Touch*, engine::Event*) { touchedIndex_ = -1; };
        engine::EventDispatcher::getInstance().addNodeListener(listener_, this);
    }
    CustomEventMgr::getInstance()->addEvent(
        EventDef::UI_updateWeapon, [this](engine::EventCustom*) { updateData(); }, this);
}

void CannonThumbGroup::onExit() {
    CustomEventMgr::getInstance()->removeAllEvents(this);
    Node::onExit();
}

// Tests the cannons' boxes even while towers are shown, which works because layout puts the towers
// on the same slots. Gives -1 when no slot is hit.
int CannonThumbGroup::touchItem(const engine::Vec2& location) const {
    const engine::Vec2 point = convertToNodeSpace(location);
    const auto& cannons = items_[0];
    for (size_t i = 0; i < cannons.size(); ++i)
        if (cannons[i]->getBoundingBox().containsPoint(point)) return static_cast<int>(i);
    return -1;
}

bool CannonThumbGroup::onTouchBegan(engine::Touch* touch) {
    if (!isRunning()) return false;
    const int index = touchItem(touch->getLocation());
    if (index == -1) return false;
    touchedIndex_ = index;
    return true;
}

// Selects only if the finger lifts from the slot on which it went down; sliding to another slot
// cancels the choice.
void CannonThumbGroup::onTouchEnded(engine::Touch* touch) {
    const int index = touchItem(touch->getLocation());
    if (index != -1 && index == touchedIndex_) onItemSelected(index);
    touchedIndex_ = -1;
}

// Choosing the selected slot again does nothing, so no sound or event is repeated.
void CannonThumbGroup::onItemSelected(int index) {
    if (index == selectedIndex_) return;
    CannonThumbItem* item = getItem(shownGroup_, index);
    if (item == nullptr) return;
    SoundManager::getInstance()->playEffect(SoundsConst::BUTTON_PHYSICS);
    selectedIndex_ = index;
    // Keeps the frame alive while it has no parent: selectionFrame_ is a raw pointer, and removal
    // drops the old parent's reference.
    engine::RefPtr<engine::Sprite> frame(selectionFrame_);
    selectionFrame_->removeFromParent(false);
    item->addChild(selectionFrame_, 1);
    LayoutUtil::layoutParentCenter(selectionFrame_);
    if (shownGroup_ == 1)
        UIDataCache::getInstance()->setTowerIdx(index);
    else
        UIDataCache::getInstance()->setCannonIdx(index);
    // Sent after the index is stored, so a handler that reads it from the cache gets the new one.
    engine::EventDispatcher::getInstance().dispatchCustom(EventDef::UI_updateWeapon);
}

void CannonThumbGroup::changeWeapon() {
    for (int i = 0; i < SHOWN; ++i)
        if (CannonThumbItem* item = getItem(shownGroup_, i)) item->setVisible(false);
    shownGroup_ = 1 - shownGroup_;
    for (int i = 0; i < SHOWN; ++i)
        if (CannonThumbItem* item = getItem(shownGroup_, i)) item->setVisible(true);
    // The index counts within a group. Without this reset, going from cannon 2 to a remembered
    // tower 2 would look like the same choice, and the frame would stay on the hidden cannon.
    selectedIndex_ = -1;
    onItemSelected(rememberedIndex());
    UIDataCache::getInstance()->setWeaponIdx(shownGroup_);
}
