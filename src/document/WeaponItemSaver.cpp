/*
 * Loads and saves one weapon, including its accessory slots, as a member named by getName. parse
 * finds its own entry in the container it receives, and dump adds one of the same name. Slot
 * access is bounded by slotCount_, which must not exceed the size of accessories_.
 */
#include "document/WeaponItemSaver.h"

#include "base/util/JSONHelper.h"
#include "document/SaverJson.h"

const char* const WeaponItemSaver::KEY_LEVEL = "level";
const char* const WeaponItemSaver::KEY_STAR = "star";
const char* const WeaponItemSaver::KEY_SKIN = "skin";
const char* const WeaponItemSaver::KEY_ITEM_ID = "id";
const char* const WeaponItemSaver::KEY_EVO_LV = "evo_lv";
const char* const WeaponItemSaver::KEY_ACCESSORY_EQUIPPED = "accessory_equipped";

WeaponItemSaver::WeaponItemSaver(int weaponId)
    : BaseSaver(saverjson::idName(weaponId)), itemId_(saverjson::formIdOf(weaponId, 100)), weaponId_(weaponId) {}

int WeaponItemSaver::getEquippedAccessory(int slot) const {
    return (slot >= 0 && slot < slotCount_) ? accessories_[slot] : 0;
}

void WeaponItemSaver::equipAccessory(int slot, int accessoryId) {
    // Only the slot is checked; the accessory id is stored as given.
    if (slot >= 0 && slot < slotCount_) accessories_[slot] = accessoryId;
}

void WeaponItemSaver::parse(const engine::JsonNode& items) {
    const engine::JsonNode node = JSONHelper::opt(items, getName().c_str());
    setLevel(JSONHelper::optInt(node, KEY_LEVEL, 0));
    setStar(JSONHelper::optInt(node, KEY_STAR, 0));
    // A missing id replaces the form id set by the constructor with -1.
    setItemId(JSONHelper::optInt(node, KEY_ITEM_ID, -1));
    setSkin(JSONHelper::optInt(node, KEY_SKIN, 0));
    setEvoLv(JSONHelper::optInt(node, KEY_EVO_LV, 0));
    // Without this member the slots keep what they hold, which is 0 in a new object, although the
    // values above have already been overwritten. When it is present, all slots are replaced: an
    // object that names only slot 1, with 7, gives 0, 7, 0, 0.
    if (node.find(KEY_ACCESSORY_EQUIPPED) == nullptr) return;
    const engine::JsonNode slots = JSONHelper::opt(node, KEY_ACCESSORY_EQUIPPED);
    for (int i = 0; i < slotCount_; ++i) accessories_[i] = JSONHelper::optInt(slots, saverjson::idName(i).c_str(), 0);
}

void WeaponItemSaver::dump(engine::JsonNode& parent) const {
    using engine::JsonNode;
    JsonNode slots = JsonNode::object();
    for (int i = 0; i < slotCount_; ++i) slots.add(saverjson::idName(i), JsonNode::integer(accessories_[i]));
    JsonNode out = JsonNode::object();
    out.add(KEY_LEVEL, JsonNode::integer(getLevel()));
    out.add(KEY_STAR, JsonNode::integer(getStar()));
    out.add(KEY_SKIN, JsonNode::integer(getSkin()));
    out.add(KEY_ITEM_ID, JsonNode::integer(getItemId()));
    out.add(KEY_EVO_LV, JsonNode::integer(getEvoLv()));
    out.add(KEY_ACCESSORY_EQUIPPED, slots);
    parent.add(getName(), out);
}
