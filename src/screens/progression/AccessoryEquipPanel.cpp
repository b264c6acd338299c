/*
 * Shows the six cards of a weapon and turns taps on them into open and close events. loadData()
 * fills the cards, the touch handlers decide which card was tapped, and selectItem() moves the
 * selection frame, records the choice in UIDataCache and posts the event. openIndex_ remembers the
 * card whose panel was last asked to open, which makes a second tap on it a close. Touch and event
 * registrations last from onEnter() to onExit().
 */
#include "screens/progression/AccessoryEquipPanel.h"

#include "base/CustomEventMgr.h"
#include "base/LayoutUtil.h"
#include "base/ResourceManager.h"
#include "base/SoundManager.h"
#include "base/SoundsConst.h"
#include "base/TexturesConst.h"
#include "base/UIHelper.h"
#include "base/util/EventDef.h"
#include "config/TextDefine.h"
#include "document/GameDataMgr.h"
#include "document/WeaponItemSaver.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerTouch.h"
#include "engine/core/Touch.h"
#include "engine/render/Sprite.h"
#include "scenes/UIDataCache.h"
#include "screens/progression/AccessoryCoreItem.h"
#include "screens/progression/AccessorySkinItem.h"
#include "screens/progression/EvolveMessage.h"
#include "ui/RedDotMgr.h"

namespace {

void post(const char* event) { engine::EventDispatcher::getInstance().dispatchCustom(event); }

}  // namespace

AccessoryEquipPanel::~AccessoryEquipPanel() { ResourceManager::getInstance()->releaseResources(this); }

bool AccessoryEquipPanel::init() {
    if (!Node::init()) return false;
    for (int i = 0; i < 4; ++i) cards_[static_cast<size_t>(i)] = engine::createAutoreleased<AccessoryItem>();
    // These two entries must keep their concrete types, because loadData() reaches them through
    // static_cast.
    cards_[CORE_CARD] = engine::createAutoreleased<AccessoryCoreItem>();
    cards_[SKIN_CARD] = engine::createAutoreleased<AccessorySkinItem>();
    for (int i = 0; i < CARDS; ++i) {
        AccessoryItem* card = cards_[static_cast<size_t>(i)];
        if (card == nullptr) return false;
        card->setName("accessory_slot_" + std::to_string(i));
        addChild(card);
    }
    selectionFrame_ = ResourceManager::getInstance()->createSprite(this, TexturesConst::ITEM_SELECTED);
    if (selectionFrame_ == nullptr) return false;
    addChild(selectionFrame_, 1);
    setContentSize(engine::Size(500, 250));
    layout();
    // Starts with nothing selected. It comes after the frame is created, since selectItem() uses
    // selectionFrame_ without a test.
    selectItem(-1);
    return true;
}

void AccessoryEquipPanel::layout() {
    LayoutUtil::layoutParentLeftTop(cards_[0]);
    for (int i = 1; i < 4; ++i)
        LayoutUtil::layoutRight(cards_[static_cast<size_t>(i)], cards_[static_cast<size_t>(i - 1)], 1, 0);
    LayoutUtil::layoutBottomLeft(cards_[CORE_CARD], cards_[0], 0, -1);
    LayoutUtil::layoutRight(cards_[SKIN_CARD], cards_[CORE_CARD], 1, 0);
}

void AccessoryEquipPanel::loadData(int weaponId, const int* types, int coreId, int skinId) {
    weaponId_ = weaponId;
    const WeaponItemSaver* weapon = GameDataMgr::getInst(0)->getWeapon(weaponId);
    // A weapon that is missing or at level 0 makes onTouchBegan() refuse touches on the whole
    // panel.
    weaponLocked_ = weapon == nullptr || weapon->getLevel() <= 0;
    for (int i = 0; i < 4; ++i) {
        AccessoryItem* card = cards_[static_cast<size_t>(i)];
        // Takes off the dot of the previous load before a new one is requested, so repeated loads
        // do not pile dots up on a card.
        if (engine::Node* dot = card->getChildByTag(RedDotMgr::TAG_RED_DOT)) dot->removeFromParent();
        card->loadData(types[i], weapon != nullptr ? weapon->getEquippedAccessory(i) : 0, i);
        RedDotMgr::getInstance()->addWeaponAccessoryDot(weaponId, i, card, -5, -5);
    }
    static_cast<AccessoryCoreItem*>(cards_[CORE_CARD])->loadData(coreId);
    static_cast<AccessorySkinItem*>(cards_[SKIN_CARD])->loadData(weaponId + AccessoryItem::SKIN_TYPE_BASE, skinId);
}

int AccessoryEquipPanel::touchItem(engine::Touch* touch) const {
    // The cards' bounding boxes are in this node's space, so the touch is converted to it first.
    const engine::Vec2 point = convertToNodeSpace(touch->getLocation());
    for (int i = 0; i < CARDS; ++i)
        if (cards_[static_cast<size_t>(i)]->getBoundingBox().containsPoint(point)) return i;
    return -1;
}

void AccessoryEquipPanel::selectItem(int index) {
    // A negative index clears the selection. The close event is posted even if no card was open,
    // as happens during init().
    if (index < 0) {
        selectionFrame_->setVisible(false);
        post(EventDef::UI_equipAccessoryClose);
        openIndex_ = -1;
        selectionFrame_->setScaleX(1);
        return;
    }
    AccessoryItem* card = cards_[static_cast<size_t>(index)];
    selectionFrame_->setVisible(true);
    LayoutUtil::layoutCenter(selectionFrame_, card);
    // The cache is filled before the event goes out, because the information panel reads the id,
    // type and slot index from it.
    UIDataCache* cache = UIDataCache::getInstance();
    cache->setEquipAccessoryType(card->getEquipType());
    cache->setEquipAccessoryId(card->getItemId());
    cache->setWeaponAccessoryIndex(index);
    SoundManager::getInstance()->playEffect(SoundsConst::BUTTON_PHYSICS);
    // With nothing open, a tap on card 2 posts Open and sets openIndex_ to 2; a second tap posts
    // Close and resets it to -1. Tapping card 3 while 2 is open posts Open again, with no Close
    // between.
    if (index == openIndex_) {
        post(EventDef::UI_equipAccessoryClose);
        openIndex_ = -1;
    } else {
        post(EventDef::UI_equipAccessoryOpen);
        openIndex_ = index;
    }
    // The core and skin cards are double width, so the frame is stretched to match.
    selectionFrame_->setScaleX(index >= CORE_CARD ? 2 : 1);
}

void AccessoryEquipPanel::onEnter() {
    Node::onEnter();
    listener_ = engine::EventListenerTouchOneByOne::create();
    listener_->setSwallowTouches(true);
    listener_->onTouchBegan = [this](engine::Touch* touch, engine::Event*) { return onTouchBegan(touch); };
    listener_->onTouchEnded = [this](engine::Touch* touch, engine::Event*) { onTouchEnded(touch); };
    // A cancelled touch forgets its card, so it cannot count as a tap.
    listener_->onTouchCancelled = [this](engine::Touch*, engine::Event*) { touchedIndex_ = -1; };
    engine::EventDispatcher::getInstance().addNodeListener(listener_, this);
    CustomEventMgr::getInstance()->addEvent(
        EventDef::UI_equipAccessoryDisable, [this](engine::EventCustom*) { selectItem(-1); }, this);
}

void AccessoryEquipPanel::onExit() {
    CustomEventMgr::getInstance()->removeAllEvents(this);
    if (listener_) engine::EventDispatcher::getInstance().removeListener(listener_.get());
    listener_.reset();
    Node::onExit();
}

bool AccessoryEquipPanel::onTouchBegan(engine::Touch* touch) {
    if (!UIHelper::isVisibleParent(this) || weaponLocked_) return false;
    touchedIndex_ = touchItem(touch);
    // Claims the touch for a card whose equip type is not -1; for other touches no end event
    // follows.
    return touchedIndex_ != -1 && cards_[static_cast<size_t>(touchedIndex_)]->getEquipType() != -1;
}

void AccessoryEquipPanel::onTouchEnded(engine::Touch* touch) {
    const int index = touchItem(touch);
    const int touched = touchedIndex_;
    touchedIndex_ = -1;
    // A tap counts when it is released on the card where it began: pressing card 1 and releasing
    // on card 2 does nothing.
    if (index == -1 || index != touched) return;
    if (cards_[static_cast<size_t>(index)]->isEquipLocked()) {
        showEvolveMessage(index);
        return;
    }
    selectItem(index);
}

void AccessoryEquipPanel::showEvolveMessage(int index) {
    // Weapon and card index are packed into one number: weapon 12 with card 3 gives 1203.
    EvolveMessage::show(TextDefine::EVOVLE_WEAPON_TO_UNLOCK_ACCESSORY_SLOT, weaponId_ * 100 + index);
}
