/*
 * Assembles the loadout screen from its slots, side panel and weapon chooser, and passes the calls
 * of the LoadoutScreen interface on to them. Slot calls go through getItem, which checks the
 * position; footer and chooser calls rely on a successful init and use their pointers directly.
 * The view keeps no state of its own beyond these child pointers, so weapon, power and selection
 * data stay with the children.
 */
#include "screens/campaign/LoadoutView.h"

#include <string>

#include "base/HighlightButton.h"
#include "engine/render/Sprite.h"
#include "screens/campaign/EquipItem.h"
#include "screens/campaign/EquipShowNode.h"
#include "screens/campaign/EquipTotalDps.h"
#include "screens/campaign/EquipWeaponView.h"

LoadoutView* LoadoutView::create(float width, float height) {
    // init takes the size as arguments, so it is run through a callback instead of the plain
    // createAutoreleased used for the children.
    return engine::createAutoreleasedWith<LoadoutView>(
        [width, height](LoadoutView& view) { return view.init(width, height); });
}

bool LoadoutView::init(float width, float height) {
    if (!Node::init()) return false;
    setContentSize(engine::Size(width, height));
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        slots_[i] = engine::createAutoreleased<EquipItem>();
        if (slots_[i] == nullptr) return false;
        // The index in the name is the same position that getItem accepts, counted from 0.
        slots_[i]->setName("slot_" + std::to_string(i));
        slots_[i]->getWeaponFrame()->setName("slot_weapon_" + std::to_string(i));
        addChild(slots_[i]);
    }
    footer_ = engine::createAutoreleased<EquipTotalDps>();
    chooser_ = engine::createAutoreleased<EquipWeaponView>();
    if (footer_ == nullptr || chooser_ == nullptr) return false;
    addChild(footer_);
    // Z order 1 draws the chooser over the slots and the side panel, which it may overlap when
    // open.
    addChild(chooser_, 1);
    chooser_->setName("weapon_chooser");
    return true;
}

EquipItem* LoadoutView::getItem(int position) const {
    // Positions outside 0 to SLOTS - 1 give null. The slot methods turn that into no action, false
    // or null, so callers need no range check of their own.
    if (position < 0 || position >= SLOTS) return nullptr;
    return slots_[static_cast<std::size_t>(position)];
}

engine::Node* LoadoutView::getSlot(int position) { return getItem(position); }
engine::Node* LoadoutView::getFooter() { return footer_; }
engine::Node* LoadoutView::getChooser() { return chooser_; }

void LoadoutView::setUnlockStage(int position, int stage) {
    if (EquipItem* item = getItem(position)) item->setUnlockStage(stage);
}

void LoadoutView::loadSlot(int position, int weaponId) {
    if (EquipItem* item = getItem(position)) item->loadData(weaponId);
}

bool LoadoutView::clickSlot(int position, engine::Touch* touch) {
    EquipItem* item = getItem(position);
    return item != nullptr && item->click(touch);
}

void LoadoutView::updateCapacity() { footer_->updateCapacity(); }

void LoadoutView::loadChooser(bool towers, Pick pick) {
    // The chooser passes its parent node, which Pick does not take, so it is dropped here. pick is
    // captured by value because the chooser keeps the callback after this call returns; an empty
    // one is ignored.
    chooser_->loadData(towers, [pick](engine::Node*) {
        if (pick) pick();
    });
}

// This is the tile index from 0 to 3, not a weapon id.
int LoadoutView::getChooserSelectIdx() { return chooser_->getSelectIdx(); }

engine::Node* LoadoutView::getSlotWeaponFrame(int position) {
    EquipItem* item = getItem(position);
    return item != nullptr ? item->getWeaponFrame() : nullptr;
}

engine::Node* LoadoutView::getFirstFreeThumb() { return chooser_->getFirstFreeThumb(); }
engine::Node* LoadoutView::getFightButton() { return footer_->getFightButton(); }
engine::Node* LoadoutView::getUpgradeButton() { return footer_->getUpgradeButton(); }
